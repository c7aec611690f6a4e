/*
 * Moves one kid through space, chasing a wandering guide point or following a finger, and works
 * out the pose to draw. Flight and drag keep a SwooperState each; step() mixes them by how long
 * the kid has been held, then lets a second copy trail behind for the lower body. The touch
 * callbacks only change states and flags, and after construction the position moves in step()
 * alone. Until configTouch has run there is no touch handler and the figure's depth counts as 1.
 */
#include "letters/z/space/swooper_model.h"

#include "data/obj_pos_set.h"
#include "letters/z/space/swooper_render.h"
#include "runtime/random.h"
#include "runtime/system_config.h"
#include "sound/sound_shortcuts.h"
#include "threedee/three_dee_transform.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_z {

namespace {

constexpr double START_SPREAD = 450;
constexpr double START_HEIGHT = 100;
constexpr double START_SPEED = 10;

/// The guide point's circle, and the height about which it rises and falls.
constexpr double GUIDE_SCALE = 0.9;
constexpr double GUIDE_RADIUS = 450;
constexpr double GUIDE_HEIGHT = 100;

/// The finger's place is taken from the figure's: the kid then slides under the finger by this each frame.
constexpr double GRAB_OFFSET_DECAY = 0.98;
constexpr double AMBIENT_DRAG_DECAY = 0.9;
// Letting go undoes a hold at a quarter of its pace: 20 frames of holding fade over 80.
constexpr double DRAG_COUNTER_RELEASE = -0.25;

/// Tints at depths toward the back of space.
constexpr double TINT_DEPTH = 1500;
constexpr double TINT_BASE = 0.375;

constexpr double SWOOP_SIGNAL_SCALE = 0.2;
constexpr double SWOOP_SIGNAL_OFFSET = 1.2;
constexpr double SWOOP_THRESHOLD = 0.001;

double randomBetween(double from, double to) {
    return blendNumbers(from, to, randomFraction());
}

} // namespace

void SwooperState::match(const SwooperState& other) {
    *this = other;
    // Set after the copy, which brings the other state's flag along; step() reads it on _aftState
    // to tell the first frame.
    hadFirstUpdate = true;
}

void SwooperState::blend(const SwooperState& other, double t) {
    rote = blendAngle(rote, other.rote, t);
    vDir = blendAngle(vDir, other.vDir, t);
    roll = blendAngle(roll, other.roll, t);
    tilt = blendAngle(tilt, other.tilt, t);
    roteVel = blendNumbers(roteVel, other.roteVel, t);
    vDirVel = blendNumbers(vDirVel, other.vDirVel, t);
    currVel = blendNumbers(currVel, other.currVel, t);
    swoopProg = blendNumbers(swoopProg, other.swoopProg, t);
    waveStrength = blendNumbers(waveStrength, other.waveStrength, t);
}

void SwooperState::configTransform(const ThreeDeeTransform& transform, ThreeDeeTransform& target) const {
    target = transform;
    target.insertRotation(rote3dAboutZ(rote))
        .insertRotation(rote3dAboutY(vDir))
        .insertRotation(rote3dAboutZ(tilt))
        .insertRotation(rote3dAboutX(roll));
}

// Random phases and rates keep the kids' guide points apart. With scale 0.9 and radius 450 the
// circle's radius wanders between 90 and 405.
SwooperGuidePoint::SwooperGuidePoint(double scale, double radius, double height)
    : _altitudeOsc(2 * randomFraction()), _altitudeOscRate(randomBetween(0.0005, 0.002)), _zOffset(height),
      _radOsc(2 * randomFraction()), _radRangeMin(100 * scale), _radRangeMax(radius * scale),
      _velOsc(2 * randomFraction()), _radOscRate(randomBetween(0.0005, 0.002)),
      _velOscRate(randomBetween(0.0005, 0.002)) {
    _ang = TWO_PI * randomFraction();
    step();
}

void SwooperGuidePoint::step() {
    _radOsc += _radOscRate;
    _velOsc += _velOscRate;
    _altitudeOsc += _altitudeOscRate;
    _rad = blendNumbers(_radRangeMin, _radRangeMax, curveScurve(_radOsc));
    // The rise and fall shrinks with the circle: a radius of 400 swings 300 either side of
    // _zOffset.
    _zRange = 0.75 * _rad;
    _vel = blendNumbers(-0.01, 0.01, curveScurve(curveScurve(_velOsc)));
    _ang += _vel;
    update();
}

void SwooperGuidePoint::update() {
    const Point2d level = polarToPoint(_rad, _ang);
    _pos = {level.x, level.y, _zRange * (2 * curveScurve(_altitudeOsc) - 1) + _zOffset};
}

// Works on a clone, so the source keeps its scale. Downward y turns into upward z: a part at y =
// -120 ends at z = 12.
void SwoopKidMetrics::configFromObjPosSet(const ObjPosSet& source) {
    const Ref<ObjPosSet> set = source.clone();
    set->scaleY(-1);
    set->scale(0.1);
    const auto radius = [&](std::string_view label) { return set->getObject(label)->getActualWidth() / 2; };
    const auto x = [&](std::string_view label) { return set->getObject(label)->x; };
    const auto z = [&](std::string_view label) { return set->getObject(label)->y; };
    headR = radius("head"), headX = x("head"), headZ = z("head");
    torsoR = radius("torso"), torsoX = x("torso");
    bellyR = radius("belly"), bellyX = x("belly"), bellyZ = z("belly");
    pelvisR = radius("pelvis"), pelvisX = x("pelvis");
    elbowR = radius("elbow");
    wristR = radius("wrist");
    kneeR = radius("knee");
    ankleR = radius("ankle");
}

SwooperModel::SwooperModel(int index)
    : _pos{randomPlusMinus(START_SPREAD), randomPlusMinus(START_SPREAD),
           randomPlusMinus(START_SPREAD) + START_HEIGHT},
      KID_FLOAT_Y(SystemConfig::isPhoneOrPod ? -1550 : -1500),
      _guidePoint(GUIDE_SCALE, GUIDE_RADIUS, GUIDE_HEIGHT), _soundChannelIndex(index) {
    _dragProps.waveStrength = 1;
    _flightProps.currVel = START_SPEED;
    _guidePoint.update();
    const Point3d guide = _guidePoint.pos();
    _flightProps.rote = std::atan2(guide.y - _pos.y, guide.x - _pos.x);
}

void SwooperModel::configTouch(SwooperRender& figure, DisplayObject& space) {
    _figureAnchor = figure.anchorPoint;
    _touchHandler =
        make<TouchHandler>(space, TouchInterface::fromDispObj(figure), bind(&SwooperModel::onTouch),
                           bind(&SwooperModel::onRelease), "kid" + std::to_string(_soundChannelIndex));
    _touchHandler->allowMultiTouch(false);
    _touchHandler->setPickup(true);
}

void SwooperModel::setTouchActive(bool on) {
    if (_touchHandler) _touchHandler->setActive(on, true);
}

// Kept above zero because stepDrag divides by it.
double SwooperModel::figureDepth() const {
    const double depth = _figureAnchor ? _figureAnchor->depth() : 1;
    return depth > 0 ? depth : 1;
}

void SwooperModel::onTouch(const Ref<TouchTracker>& tracker) {
    const double d = figureDepth();
    // From space to screen: at depth 0.5 a kid at x 200, z 100 is grabbed at (100, -50). stepDrag
    // divides by depth to go back.
    tracker->grabAt({_pos.x * d, -_pos.z * d});
    if (!_dragBlendCounter.isComplete()) _releasedOnFull = false;
    fireSound("zoom.kid.touch");
}

// Hands the drag's heading and speed to flight, so that the kid carries on without a jerk. roll
// and swoopProg are left out, as stepFlight works them out afresh.
void SwooperModel::onRelease(const Ref<TouchTracker>&) {
    _flightProps.currVel = _dragProps.currVel;
    _flightProps.vDir = _dragProps.vDir;
    _flightProps.vDirVel = _dragProps.vDirVel;
    _flightProps.rote = _dragProps.rote;
    _flightProps.roteVel = _dragProps.roteVel;
    _flightProps.tilt = _dragProps.tilt;
    _releasedOnFull = true;
}

// Steers like a damped spring: the angle to the guide feeds the turning speed, not the heading.
// Speed settles near 0.4 * 0.975 / 0.025 = 15.6 in a straight dive and about 4.6 in level flight.
Point3d SwooperModel::stepFlight() {
    SwooperState& f = _flightProps;
    const Point3d g = _guidePoint.pos();
    const double level = std::hypot(g.y - _pos.y, g.x - _pos.x);
    const double dRote = angleDifference(std::atan2(g.y - _pos.y, g.x - _pos.x), f.rote);
    const double dV = angleDifference(std::atan2(g.z - _pos.z, level), f.vDir);
    f.roteVel = (f.roteVel + 0.0005 * dRote) * 0.98;
    f.vDirVel = (f.vDirVel + 0.001 * dV) * 0.985;
    f.rote += f.roteVel;
    f.vDir += f.vDirVel;
    // A dive speeds the kid up; a climb only lets the damping slow it.
    f.currVel =
        (f.currVel + blendNumbers(0.4, 0, std::sqrt(std::abs(angleDifference(f.vDir, -HALF_PI)) / PI))) *
        0.975;
    f.roll = -30 * angleDifference(f.roteVel, 0);
    f.tilt *= 0.98;
    const double across = std::cos(f.vDir);
    Point3d v{f.currVel * across * std::cos(f.rote), f.currVel * across * std::sin(f.rote),
              f.currVel * std::sin(f.vDir)};
    const Point2d turned = rotatePoint({v.x, v.z}, -f.tilt);
    v.x = turned.x, v.z = turned.y;
    f.swoopProg = 1 - clampToUnit(0.1 * f.currVel);
    return v;
}

Point3d SwooperModel::stepDrag() {
    SwooperState& dr = _dragProps;
    const double d = figureDepth();
    const Point2d finger = _touchHandler->getCoords();
    // Depth is eased twice: from y = 0 toward -1500 the target is -150 and the move a quarter of
    // that, -37.5.
    const Point3d target{finger.x / d, blendNumbers(_pos.y, KID_FLOAT_Y, 0.1), -finger.y / d};
    const Point3d m = (target - _pos) * 0.25;
    // The added 2 keeps a still kid upright: with m.y = 0, m.x = 2 gives 135 - 90 = 45 degrees,
    // and m.x = 0 gives 0.
    dr.tilt = blendNumbers(dr.tilt, std::atan2(std::abs(m.y) + 2, -m.x) - HALF_PI, 0.2);
    dr.roll = dr.tilt * 2 / 3;
    dr.rote = -HALF_PI;
    dr.vDir = blendNumbers(dr.vDir, HALF_PI - (PI / 4) * clampToUnit(-0.1 * m.z), 0.25);
    // Splits the pull along the tilted body: the lengthwise part becomes speed, the sideways part
    // a drift that outlasts the hold in step().
    const Point2d turned = rotatePoint({m.x, m.z}, dr.tilt);
    dr.currVel = turned.y;
    _ambientDragVel = rotatePoint({turned.x, 0}, -dr.tilt);
    dr.swoopProg = blendNumbers(
        dr.swoopProg, blendNumbers(0.25, 0, curveScurve(clampToUnit(std::abs(dr.currVel) / 15))), 0.25);
    return m;
}

void SwooperModel::step() {
    _guidePoint.step();
    const bool dragged = isBeingDragged();
    if (dragged) _touchHandler->getCurrTracker()->decayOffset(GRAB_OFFSET_DECAY);

    _dragBlendCounter.step(dragged ? 1 : DRAG_COUNTER_RELEASE);
    if (_dragBlendCounter.getCount() == 0) _releasedOnFull = false;
    const double k = _dragBlendCounter.getProg();

    // At full hold flight is not stepped; onRelease refills its state before it is needed again.
    const Point3d flight = k < 1 ? stepFlight() : Point3d{};
    const Point3d pull = dragged ? stepDrag() : Point3d{};
    // After a release the kid moves by flight alone while its pose still eases out of the drag.
    const Point3d motion =
        _releasedOnFull ? flight : blendPoint3d(flight, pull, curveEaseOut(curveScurve(k)));
    _pos = _pos + motion;
    _ambientDragVel *= AMBIENT_DRAG_DECAY;
    _pos.x += _ambientDragVel.x;
    _pos.z += _ambientDragVel.y;

    _blendedProps.match(_flightProps);
    if (k > 0) {
        _blendedProps.blend(_dragProps, curveEaseOut(k));
        if (_releasedOnFull) _blendedProps.currVel = _flightProps.currVel;
    }
    // The lower body lags behind the upper, less so at speed and while held.
    const bool first = !_aftState.hadFirstUpdate;
    // The first frame copies, so the lower body starts in line. After that it closes 1% of the gap
    // a frame at rest, 10% from speed 10 and 15% at full hold.
    _foreState.match(_blendedProps);
    if (first)
        _aftState.match(_foreState);
    else
        _aftState.blend(
            _foreState,
            blendNumbers(blendNumbers(0.01, 0.1, clampToUnit(0.1 * _foreState.currVel)), 0.15, k));

    // Silent up to a move of 6 a frame, where 0.2 * 6 - 1.2 is 0; a move of 11 gives 1.
    sustainSoundOnChannelAboveThreshold("zoom.kid.swoop", _soundChannelIndex,
                                        SWOOP_SIGNAL_SCALE * point3dLength(motion) - SWOOP_SIGNAL_OFFSET,
                                        SWOOP_THRESHOLD);
}

// At y = 0 the tint is 0.375; it reaches 1 at y = 937.5 and 0 at -562.5.
double SwooperModel::getTintVal() const {
    return clampToUnit(_pos.y / TINT_DEPTH + TINT_BASE);
}

} // namespace quillory::letter_z
