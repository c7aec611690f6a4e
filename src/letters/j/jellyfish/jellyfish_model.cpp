/*
 * Moves one jellyfish: its place, facing, bell profile and tails. Every step applies a fading
 * drift, and once awake it first swims: it grows, turns to the target, advances its pulse and
 * moves along its own x axis. The pulse, _motionOsc, drives speed, bell shape and tail ring alike,
 * so they stay in time. The bell must be reshaped before the tails are stepped, because they hang
 * from its rim.
 */
#include "letters/j/jellyfish/jellyfish_model.h"

#include "geometry/pairs.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

namespace quillory::letter_j {

namespace {

constexpr double DRIFT_KEPT = 0.95;
constexpr double DRIFT_SPIN_KEPT = 0.97;

constexpr double PROFILE_SHIFT = 200;
constexpr double PROFILE_SCALE = 0.35;

constexpr double PULSE_RATE = 0.005;
constexpr double SPREAD_LEAD = 0.85;       ///< In half pulses, ahead of the surge.
constexpr FloatPair SPEED{1, 3.5};         ///< Between pulses, and at the height of one.
constexpr FloatPair TURN_RATE{0.01, 0.05}; ///< Left alone, and dragged.

/// A dragged jellyfish stops at the first of these distances from the finger, and hurries most at the second.
constexpr FloatPair CHASE_DIST{10, 210};
constexpr double CHASE_PACE = 2.5;

constexpr FloatPair TAIL_NODE_LENGTH{1, 50};
constexpr FloatPair TAIL_RING_RADIUS{20, 60}; ///< With the bell drawn in, and spread.
constexpr double TAIL_RING_SPIN = 0.03;

/// How many times its first size a step adds up to, if it shrinks before every frame.
constexpr double totalDrift(double kept) {
    return kept / (1 - kept);
}

} // namespace

JellyfishModel::JellyfishModel(Point3d pos, const ThreeDeeTransform& facing, const BezierGroup& head)
    : _pos(pos), _facingTransform(facing), _foldedBezier(head.getPath("init")),
      _bezierBlender(make<BezierPathBlended>(head.getPath("a2"), head.getPath("b"))),
      _finalBezier(BezierPath::getEmptyPathBasedOn(*_foldedBezier)) {
    updateHeadShape(0);
    for (int i = 0; i < NUM_TAILS; ++i) {
        SimpleInkinChain3d& tail = _tailChains.push({0, 0, 0});
        while (tail.numNodes() < NUM_TAIL_NODES)
            tail.addNode(TAIL_NODE_LENGTH.a, _facingTransform);
    }
}

void JellyfishModel::setDriftVel(Point3d vel) {
    _driftVel = vel;
    // A z velocity of -200 will carry it -3800 in all, so it is set 3800 the other way first. Each
    // call moves _pos again, so call it once.
    _pos -= vel * totalDrift(DRIFT_KEPT);
}

void JellyfishModel::setDriftSpin(double angleY, double angleZ, double magnitude) {
    _driftAngleY = angleY;
    _driftAngleZ = angleZ;
    _driftRoteMag = magnitude;
    turnAboutDriftAxis(-magnitude * totalDrift(DRIFT_SPIN_KEPT));
}

void JellyfishModel::turnAboutDriftAxis(double angle) {
    // The outer turns cancel each other, which leaves a turn by the given angle about a tilted
    // axis. With an angle of 0 nothing changes.
    _facingTransform.pushTransform({rote3dAboutZ(-_driftAngleZ), rote3dAboutY(-_driftAngleY),
                                    rote3dAboutX(angle), rote3dAboutY(_driftAngleY),
                                    rote3dAboutZ(_driftAngleZ)});
}

void JellyfishModel::wake() {
    if (std::exchange(_active, true)) return;
    fireSound("jellyfish.transform");
    for (int i = 0; i < NUM_TAILS; ++i) {
        // The chains were built at the origin, so they are seated at the bell before the first
        // swim step pulls on them.
        const Point3d root = getControlPoint(i);
        _tailChains[i].setNodeCoords(0, root);
        _tailChains[i].initControl(root);
        _tailChains[i].step(root);
    }
}

void JellyfishModel::step(Point3d target, double pulseNudge, double dragProg) {
    _dragProg = dragProg;
    if (_active) swim(target, pulseNudge);
    stepDrift();
}

void JellyfishModel::swim(Point3d target, double pulseNudge) {
    const double unfolded = curveScurve(_unfoldCounter.getProg());
    const double eagerness = curveScurve(curveEaseIn(_unfoldCounter.getProg()) * _dragProg);
    // With full eagerness, a target 110 away gives a farness of 0.5 and a pace of 1.25. At 10 or
    // nearer the pace is 0, which halts both pulse and swimming. Undragged, the pace is 1 at any
    // distance.
    const double farness = clampToUnit(CHASE_DIST.getProgBetween(point3dDistance(_pos, target)));
    const double pace = blendNumbers(1, CHASE_PACE * farness, eagerness);

    stepGrowth();
    // It does not turn until it is more than half unfolded.
    turnToward(target, curveEaseIn(std::max(2 * unfolded - 1, 0.0)) * TURN_RATE.getBlend(eagerness));
    stepPulse((PULSE_RATE + pulseNudge) * pace);

    const double surge = curveBell(_motionOsc);
    const double speed = pace * unfolded * blendNumbers(SPEED.getBlend(eagerness / 2), SPEED.b, surge);
    _pos += _facingTransform.getValues(speed, 0, 0);
    _spinVal += TAIL_RING_SPIN * surge;

    // The argument passes 1 at a pulse of 0.075, while the surge peaks at 0.5, so the bell spreads
    // well before the push. It runs on to 2.85, beyond the usual 0 to 1.
    const double spread = curveEaseIn(curveScurve(2 * _motionOsc + SPREAD_LEAD));
    updateHeadShape(spread);
    stepTails(spread);
}

void JellyfishModel::stepGrowth() {
    _unfoldCounter.step();
    _initExpandCounter.step();
    if (_initExpandCounter.getProg() > 0.5) _tailGrowCounter.step();
}

void JellyfishModel::turnToward(Point3d target, double rate) {
    _facingTransform.blend(ThreeDeeTransform::aimedAlong(target - _pos), rate);
}

void JellyfishModel::stepPulse(double amount) {
    _motionOsc += amount;
    if (_motionOsc > 1) fireSound("jellyfish.pulse");
    // Adding 1 first keeps a small negative sum in range: -0.2 becomes 0.8. As _motionOsc starts
    // at 1, the first forward step already sounds a pulse.
    _motionOsc = std::fmod(_motionOsc + 1, 1);
}

void JellyfishModel::updateHeadShape(double spread) {
    _bezierBlender->setProg(spread);
    BezierPath::blendPaths(*_foldedBezier, *_bezierBlender, *_finalBezier,
                           curveScurve(_initExpandCounter.getProg()));
    // The blend writes the path afresh each time, so the shift and scale do not build up. An x of
    // 100 becomes (100 + 200) * 0.35 = 105; scaling first would give 235.
    _finalBezier->shiftPoints(PROFILE_SHIFT, 0);
    _finalBezier->scalePoints(PROFILE_SCALE);
    _finalBezier->initNormalize();
}

void JellyfishModel::stepTails(double spread) {
    const double grown = curveScurve(_tailGrowCounter.getProg());
    _controlPointOffsetX = grown * _finalBezier->getPointAtFrac(1).x;
    _controlPointRad = grown * TAIL_RING_RADIUS.getBlend(spread);
    for (int i = 0; i < NUM_TAILS; ++i) {
        // Node 0 is the root, placed by the control point, so only the later nodes have lengths to
        // grow.
        for (int node = 1; node < NUM_TAIL_NODES; ++node)
            _tailChains[i].setLength(node, TAIL_NODE_LENGTH.getBlend(grown));
        _tailChains[i].step(getControlPoint(i));
    }
}

Point3d JellyfishModel::getControlPoint(int tail) const {
    const Point2d onRing = polarToPoint(_controlPointRad, _spinVal + TWO_PI * ratio(tail, NUM_TAILS));
    return _pos + _facingTransform.getValues(_controlPointOffsetX, onRing.x, onRing.y);
}

void JellyfishModel::stepDrift() {
    // The velocity shrinks before it is added, as totalDrift assumes. The other way round, it
    // would travel 20 times the velocity instead of 19 and miss its place.
    _pos += _driftVel *= DRIFT_KEPT;
    turnAboutDriftAxis(_driftRoteMag *= DRIFT_SPIN_KEPT);
}

} // namespace quillory::letter_j
