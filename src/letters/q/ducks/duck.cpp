/*
 * Moves a duck along its path and draws it from discs, ovals and curves placed in space. A step
 * advances the path first and hands its facing and speed to the gait, the gaze and the bob, then
 * works through any pending quack. Rendering turns that state into heights and rotations and draws
 * the parts from the legs up. The neck and tail are flat outlines built on projected circles, so
 * the head, the body and the guide circles must be located before them.
 */
#include "letters/q/ducks/duck.h"

#include "data/data_manager.h"
#include "data/palette.h"
#include "display/color_tools.h"
#include "display/display_short_cuts.h"
#include "geometry/points/point_set.h"
#include "motion/walks/limb_util.h"
#include "runtime/random.h"
#include "sound/sound_shortcuts.h"
#include "threedee/drawing/three_dee_draw_util.h"
#include "threedee/three_dee_maths.h"
#include "timing/curves.h"
#include "touch/touch_interface.h"

#include <cmath>

namespace quillory::letter_q {

namespace {

/// A duck's gait: short strides, and feet lifted only a little.
WalkMetrics duckMetrics(double size) {
    // For a duck of scale 1 the size is 10, which gives a foot radius of 6 and a stride of about
    // 14.4.
    return {.hipD = size * 8 / 9, .footR = size * 0.6, .legStride = size * 13 / 9, .legLiftFactor = -0.5};
}

constexpr double FOOT_PATH_SCALE = 0.125;
constexpr double FOOT_TIP = PI / 4;

} // namespace

void DuckLookTracker::step(Point3d target, double facing, double blend) {
    const Point3d from = _referencePoint->pPoint();
    const Point3d d = target - from;
    _hAngle = blendAngle(std::atan2(d.y, d.x), facing, blend);
    // Height over ground distance gives the pitch: a target 30 up and 30 away is at PI / 4.
    // Blending toward 0 levels the head.
    _vAngle = blendAngle(std::atan2(d.z, hypotenuse(d.y, d.x)), 0, blend);
}

DuckLeg::DuckLeg(const Ref<ThreeDeePoint>& anchor, double scale, int side)
    : _segLength(11 * scale), _lineWeight(3 * scale) {
    // The hip sits a little behind the anchor and out to its own side; its height is left at 0
    // until setFootAndHip supplies it.
    _hip = make<ThreeDeePoint>(anchor, -5 * scale, side * 10 * scale, 0);
    _kneePoint = make<ThreeDeePoint>(anchor);
    _footAnchor = make<ThreeDeePoint>(anchor);

    const Ref<BezierPath> path = DataManager::getWeightedBezierPath("Q_duckFoot");
    // A side of -1 mirrors the outline, so one drawing serves for both feet.
    path->scalePointsY(side);
    path->scalePoints(FOOT_PATH_SCALE * scale);
    const Ref<PointSet> outline = PointSet::makeFromWeightedBezierPath(*path, true);
    _foot = ThreeDeeLooseShape::makeFromPoints(_footAnchor, outline->getPoints(), Vector3D::X_AXIS,
                                               Vector3D::Y_AXIS);
    addFgClip(_line);
    addFgClip(_foot);
}

void DuckLeg::setFootAndHip(Point3d foot, double hipZ) {
    _hip->z = hipZ;
    // Raised by half the line weight, 1.5 at scale 1, because half of the outline's stroke falls
    // outside the shape.
    _footAnchor->setCoords(foot.x, foot.y, foot.z + 0.5 * _lineWeight);
}

void DuckLeg::render(const ThreeDeeTransform& transform, double facing, double airProg) {
    // A copy, so that the caller's transform stays free of the leg's rotations.
    ThreeDeeTransform footTrans(transform);
    footTrans.insertRotation(rote3dAboutZ(facing));
    _hip->customLocate(footTrans);
    _footAnchor->customLocate(footTrans);

    // The knee is solved from the placed hip and foot, with thigh and shin of equal length, so
    // both must be located first. The result is global and has to be made local before the knee
    // can be located in its turn.
    _kneePoint->setLocalCoordsFromGlobal(
        LimbUtil::getKneeCoords3D(_hip->pPoint(), _footAnchor->pPoint(), _segLength, -1));
    _kneePoint->locate();

    // Inserted after the anchors are located, so it tips the webbed outline about the foot's
    // anchor and leaves the leg where it is.
    footTrans.insertRotation(rote3dAboutY(curveScurve(2 * airProg) * FOOT_TIP));
    _foot->customLocatePoints(footTrans);

    Graphics& foot = _foot->graphics();
    foot.clear();
    // Foot and leg are drawn in white because renderLegs gives the whole leg its colour by a tint.
    foot.lineStyle(_footAnchor->depth() * _lineWeight, 0xFFFFFF);
    foot.beginFill(0xFFFFFF);
    ThreeDeeDrawUtil::renderCircuit(foot, _foot->points());
    foot.endLine();

    Graphics& line = _line->graphics();
    line.clear();
    line.lineStyle(_lineWeight, 0xFFFFFF);
    line.moveTo(_footAnchor->vPoint());
    line.lineTo(_kneePoint->vPoint());
    line.lineTo(_hip->vPoint());
    line.endLine();
}

Duck::Duck(const Ref<ThreeDeePoint>& anchor, const Options& options)
    : ThreeDeePart(anchor), _scl(options.scale), _nav(options.path),
      _walkModel(duckMetrics(HIP * options.scale), 0, {}, bind(&Duck::onFootStep)),
      _isLoneDuck(options.isLoneDuck) {
    const double s = _scl;
    // The option defaults to null, so the caller has to set it. The palette is read only during
    // construction and need not outlive it.
    const Palette& palette = *options.palette;
    _baseColor = palette.getColor("base");
    _legColorNear = palette.getColor("foot.near");
    _legColorFar = palette.getColor("foot.far");

    // Attached to the anchor on the ground and not to the body, so it stays down when the duck
    // bobs or jumps.
    _shadow = make<ThreeDeeDisc>(anchorPoint, 20 * s, Vector3D::Z_AXIS);
    _shadow->setColor(options.shadowColor);
    _body = make<ThreeDeeOval>(anchorPoint, BODY_RADIUS * s, BODY_RADIUS2 * s, BODY_AXIS);
    _body->setColor(_baseColor);
    _head = make<DuckHead>(anchorPoint, s, palette);
    _head->setAX(35 * s);
    for (const int leg : {0, 1}) {
        // Leg 0 is on the negative y side and leg 1 on the positive; renderLegs relies on the same
        // pairing.
        _legs[leg] = make<DuckLeg>(anchorPoint, s, leg == 0 ? -1 : 1);
        _legContainer->addPart(_legs[leg], _legs[leg]->getHip());
    }

    const Ref<ThreeDeePoint>& bodyPoint = _body->anchorPoint;
    // At scale 1 this is 21 - 10 = 11: a circle of radius 10 centred 11 along the body's axis
    // reaches 21, just to the end of the oval. The neck's base uses it at the front, the tail's
    // base at the lower rear.
    const double bodyReach = BODY_RADIUS2 * s - HIP * s;
    _neckBase = make<ThreeDeeCircle>(bodyPoint, HIP * s);
    _neckBase->setAX(bodyReach * BODY_AXIS.x);
    _neckGuideFormA = make<ThreeDeeCircle>(bodyPoint, 3 * s);
    _neckGuideFormA->setAX(25 * s);
    _neckGuideFormB = make<ThreeDeeCircle>(bodyPoint, 3 * s);
    _neckGuideFormB->setAX(20 * s);
    _tailBase = make<ThreeDeeCircle>(bodyPoint, HIP * s);
    _tailBase->setCoords(-bodyReach * BODY_AXIS.x, 0, -bodyReach * BODY_AXIS.z);
    _tailCurveBall = make<ThreeDeeCircle>(bodyPoint, 5 * s);
    _tailCurveBall->setCoords(-BODY_RADIUS2 * s * BODY_AXIS.x - 3 * s, 0,
                              2 * s - BODY_RADIUS2 * s * BODY_AXIS.z);
    // The tips hang from the tail's base, not from the body, so the base must be located before
    // them.
    _tailPointA = make<ThreeDeePoint>(_tailBase->anchorPoint, -20 * s, 0, 0);
    _tailPointB = make<ThreeDeePoint>(_tailBase->anchorPoint, -22 * s, 0, -4 * s);
    _lookTracker.setReferencePoint(bodyPoint);

    addBgClip(_shadow);
    addBgClip(_legContainer);
    // The neck runs from the breast up under the head, so that the head, its eyes and its bill lie over it.
    addFgClip(_body);
    addFgClip(_neck);
    addFgClip(_head);
    addFgClip(_tail);

    // Only the head's ball and the body take touches; legs, neck and tail do not.
    _touchHandler =
        make<TouchHandler>(*this, TouchInterface::fromDisplayObjectSet({_head->getBall(), _body}, *this),
                           bind(&Duck::onTouch), nullptr, options.name);
    _touchHandler->setPickup(true);
    _touchHandler->setReserve(false);
    _touchHandler->setSticky(false);
}

// Prompts are not queued: a new one replaces the pause and the jump flag of one still pending. The
// pause must need at least one step, since the sound and the count come from the step that
// completes it.
void Duck::promptQuack(double pauseFrames, bool jump) {
    _doingJump = jump;
    _quackPauseCounter.resetWithMaxVal(pauseFrames);
    _quackPending = true;
}

void Duck::onTouch(const Ref<TouchTracker>&) {
    // The added 1 keeps the pause from being zero: a fraction of 0.37 gives 3 + 1 = 4 steps.
    promptQuack(std::floor(randomFraction() * 10) + 1, true);
}

void Duck::onFootStep() {
    ++_stepCount;
    // In a herd running off, landings 3, 6, 9 and so on are heard; a lone duck is heard at each
    // landing.
    if (!_isLoneDuck && _nav.isDispersing() && _stepCount % DISPERSE_STEP_SOUNDS != 0) return;
    // Full volume up to 200 from the middle, half at 600, and nothing from 1000 on.
    const double volume = clampToUnit(1.25 - 0.00125 * std::abs(_nav.getCurrPosAng().pt.x));
    if (volume > 0.01) fireSoundAtVolume("duck.footstep", volume);
}

void Duck::step(Point3d lookTarget) {
    // The path goes first, because the gait, the gaze and the bob below all read its new facing
    // and speed.
    _nav.step();
    const double speedProg = _nav.getSpeedProg();
    _walkModel.step(_nav.getFacing(), _nav.getSpeed(), speedProg);
    // The idle bob advances by 0.05 a step while the duck stands and comes to a halt at full
    // speed.
    _ambientBobOsc += 0.05 - 0.05 * speedProg;
    // On the way in the blend is 0, so the duck watches its target even as it walks; only running
    // off turns the head forward.
    _lookTracker.step(lookTarget, _nav.getFacing(), _nav.isDispersing() ? speedProg : 0);
    stepQuack();
    _jumpBounce.step();

    const double q = _quackProgCounter.getProg();
    _quackProg = curveEaseOut(curveScurve(2 * q));
    _head->setQuack(_quackProg);
    _head->setAX(35 * _scl);
    // Only the place on the ground is set here; customRender adds the heights to the separate
    // parts.
    const Point2d place = _nav.getCurrPosAng().pt;
    setAX(place.x);
    setAY(place.y);
}

/// After its pause the duck is heard; the bill opens and shuts, and a touched duck hops as it does.
void Duck::stepQuack() {
    if (!_quackPending) return;
    if (!_quackPauseCounter.isComplete()) {
        // Sound and count belong to the single step that completes the pause. That same step goes
        // on below, so bill and sound start together.
        _quackPauseCounter.step();
        if (_quackPauseCounter.isComplete()) {
            fireSound("duck.quack");
            ++_numQuacks;
        }
    }
    if (!_quackPauseCounter.isComplete()) return;

    _quackProgCounter.step();
    if (_doingJump) {
        _jumpCounter.step();
        // The target rises and falls in a triangle before easing: progress 0.25 gives 0.5, 0.5
        // gives 1, and 1 gives 0. The spring follows it and so smooths the hop.
        _jumpBounce.setTarget(curveEaseOut(1 - std::abs(2 * _jumpCounter.getProg() - 1)));
    }
    // A hop lasts 30 steps and the quack 20, so a touched duck stays pending for 10 steps after
    // its bill has shut.
    if (_quackProgCounter.isComplete() && (!_doingJump || _jumpCounter.isComplete())) {
        _quackPending = false;
        _quackProgCounter.reset();
        _jumpCounter.reset();
        // The spring may still be moving here; it settles because step() advances it even with no
        // quack pending.
        _jumpBounce.setTarget(0);
    }
}

void Duck::customRender(const ThreeDeeTransform& transform) {
    const double s = _scl;
    const double facing = _nav.getFacing();
    const double speedProg = _nav.getSpeedProg();

    const double walkBob = 5 * speedProg * s * curveScurve(4 * _walkModel.getFootOsc(0));
    const double jump = JUMP_HEIGHT * _jumpBounce.getPos();
    const double idleBob = s * (2 * curveScurve(_ambientBobOsc) - 1);
    // The two bobs are weighted against each other by speed, so one fades into the other without a
    // jerk.
    const double bob = idleBob * (1 - speedProg) + walkBob;
    _hipZ = 20 * s + bob + jump;
    _body->setAZ(30 * s + bob + jump);
    // The head takes only half of the bob and rides steadier than the body, but it takes the whole
    // jump.
    _head->setAZ(60 * s + 0.5 * bob + jump);

    renderLegs(transform, facing, speedProg);

    _facingTrans = transform;
    _facingTrans.insertRotation(rote3dAboutZ(facing));
    _shadow->locateAndRender(_facingTrans);

    // The duck leans into its quack.
    _body->customLocate(_facingTrans);
    // The lean comes after the body is located, so the body turns about its own centre. The head's
    // anchor, the neck and the tail are located later and swing with it.
    _facingTrans.insertRotation(rote3dAboutY(_quackProg * PI / 64));
    _body->customRender(_facingTrans);

    _head->customLocate(_facingTrans);
    // Starts again from the plain transform because the look angles are absolute directions and
    // already allow for the facing.
    _headTrans = transform;
    _headTrans.insertRotation(rote3dAboutZ(_lookTracker.getAngleH()));
    _headTrans.insertRotation(rote3dAboutY(_lookTracker.getAngleV()));
    _head->customRender(_headTrans);

    _neckBase->setAZ((BODY_RADIUS2 * s - (HIP * s + s)) * BODY_AXIS.z);
    // The guides are relative to the body. With a bob of 4 the body rises 4 and the head 2;
    // lowering the guides by 1 leaves them at 3, midway between.
    _neckGuideFormA->setAZ(18 * s - 0.25 * bob);
    _neckGuideFormB->setAZ(14 * s - 0.25 * bob);
    for (const auto& guide : {_neckBase, _neckGuideFormA, _neckGuideFormB})
        guide->customLocate(_facingTrans);
    drawNeck();

    _tailBase->customLocate(_facingTrans);
    _tailCurveBall->customLocate(_facingTrans);
    _tailPointA->customLocate(_facingTrans);
    _tailPointB->customLocate(_facingTrans);
    drawTail();
}

void Duck::renderLegs(const ThreeDeeTransform& transform, double facing, double speedProg) {
    for (const int leg : {0, 1}) {
        const int side = leg == 0 ? -1 : 1;
        _legs[leg]->setFootAndHip(_walkModel.getFootCoords(leg), _hipZ);
        _legs[leg]->render(transform, facing, _walkModel.getFootAirProg(leg) * speedProg);
        // Facing along +x, the leg on the positive y side gets a blend of 0, the far colour, and
        // the other gets 1. At a quarter turn both get 0.5.
        tintFully(*_legs[leg], blendColors(_legColorFar, _legColorNear, 0.5 - 0.5 * std::cos(facing) * side));
    }
    // Sorted only after both legs have been located for this frame.
    _legContainer->updateDepths();
}

/// From the head down to the breast, between the tangents of the two guide balls.
void Duck::drawNeck() {
    const CircleForm ball(*_head->getBall());
    const CircleForm guideA(*_neckGuideFormA);
    const CircleForm guideB(*_neckGuideFormB);
    const CircleForm base(*_neckBase);
    const PointPair p = ThreeDeeMaths::getTangentCircleToCircleThreeDee(ball, guideA, 1);
    const PointPair r = ThreeDeeMaths::getTangentCircleToCircleThreeDee(ball, guideA, -1);
    const PointPair t = ThreeDeeMaths::getTangentCircleToCircleThreeDee(guideB, base, 1);
    const PointPair u = ThreeDeeMaths::getTangentCircleToCircleThreeDee(guideB, base, -1);

    Graphics& pen = _neck->graphics();
    pen.clear();
    pen.beginFill(_baseColor);
    pen.moveTo(r.pointA);
    // The curve starts on the head's ball and ends on the base; the tangent points on the guides
    // are only its control points, so they bend the neck without lying on it.
    pen.cubicCurveTo(r.pointB.x, r.pointB.y, u.pointA.x, u.pointA.y, u.pointB.x, u.pointB.y);
    pen.lineTo(t.pointB);
    pen.cubicCurveTo(t.pointA.x, t.pointA.y, p.pointB.x, p.pointB.y, p.pointA.x, p.pointA.y);
    pen.endFill();
}

void Duck::drawTail() {
    Graphics& pen = _tail->graphics();
    pen.clear();
    pen.beginFill(_baseColor);
    drawTailStrand(*_tailPointA);
    pen.beginFill(_baseColor);
    drawTailStrand(*_tailPointB);
    pen.endFill();
}

/// A pointed strand from the tail's root, bent over the curve ball.
void Duck::drawTailStrand(const ThreeDeePoint& tip) {
    const CircleForm curveBall(*_tailCurveBall);
    const CircleForm base(*_tailBase);
    const Point2d cPlus = ThreeDeeMaths::getTangentPointToCircleThreeDee(tip, curveBall, 1);
    const Point2d cMinus = ThreeDeeMaths::getTangentPointToCircleThreeDee(tip, curveBall, -1);
    const PointPair kPlus = ThreeDeeMaths::getTangentCircleToCircleThreeDee(curveBall, base, 1);
    const PointPair kMinus = ThreeDeeMaths::getTangentCircleToCircleThreeDee(curveBall, base, -1);

    Graphics& pen = _tail->graphics();
    pen.moveTo(tip.vPoint());
    // Both edges meet at the tip, which makes the point, and spread to the two sides of the base.
    pen.cubicCurveTo(cPlus.x, cPlus.y, kPlus.pointA.x, kPlus.pointA.y, kPlus.pointB.x, kPlus.pointB.y);
    pen.lineTo(kMinus.pointB);
    pen.cubicCurveTo(kMinus.pointA.x, kMinus.pointA.y, cMinus.x, cMinus.y, tip.vx, tip.vy);
}

} // namespace quillory::letter_q
