#include "letters/r/robot/robot_model.h"

#include "geometry/bezier/bezier_path.h"
#include "motion/walks/limb_util.h"
#include "runtime/numbers.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"
#include "touch/coord_translator.h"

#include <cmath>

namespace quillory::letter_r {
namespace {

constexpr double DRAG_SPRING = 0.02;
constexpr double DRAG_DAMPING = 0.95;
constexpr double DAMPING = 0.98;
constexpr double TURN_PER_FORCE = 0.005;
constexpr double GROUND_STIFFNESS = 150; ///< How deep a point sinks for a push of 1.
constexpr double LANDING_SPEED_SCALE = 0.02;

constexpr double RUN_RISE = 10;   ///< Full in 12 frames.
constexpr double RUN_FALL = -0.1; ///< Empty after 20 seconds.
constexpr double GRAV_STANDING = 0.35;
constexpr double GRAV_RUNNING = 0.25;
constexpr double STRIDES_PER_FRAME = 0.02;

constexpr Point2d FOOT_ELLIPSE{120, 92}; ///< Half its width and height.
constexpr double SOLE_HALF_LENGTH = 40;
constexpr double BONE_LENGTH = 144;
constexpr double KNEE_BEND_SIDE = -1;
constexpr double KNEE_GUARD = 40;
constexpr double LIFT_SWING = PI / 4;
constexpr double SWING_SOUND_GAIN = 10;
constexpr double SWING_SOUND_THRESHOLD = 0.001;

constexpr double FOOT_WEIGHT = 0.5;
constexpr double HEAD_WEIGHT = 0.25;

constexpr double MIDDLE_REACH = 50;
constexpr double DRIFT_ACCEL = 0.075;
constexpr double DRIFT_DAMPING = 0.9;

constexpr double PLANTED = 0.1; ///< A foot this near the ground stands on it.
constexpr double GROUND_DAMPING = 0.98;
constexpr double GROUND_CATCH_UP = 0.020000000000000018;

constexpr double ON_GROUND_HEIGHT = -220;
constexpr double UPRIGHT_REACH = PI / 4;

} // namespace

RobotModel::RobotModel(const BezierPath& headOutline) {
    for (int i = 0; i < HEAD_SAMPLES; ++i)
        _headOutline[i] = headOutline.getPointAtFrac(ratio(i, HEAD_SAMPLES));
}

void RobotModel::initTouch(DisplayObject& target, Ref<CoordTranslator> translator) {
    _touchHandler = make<TouchHandler>(target, TouchInterface::fromDispObj(target),
                                       bind(&RobotModel::onPress), bind(&RobotModel::onRelease), "robot");
    if (translator) _touchHandler->setTranslator(std::move(translator));
    _touchHandler->activate();
}

bool RobotModel::isRunningOnGround() const {
    return !isBeingDragged() && _globalPos.y > ON_GROUND_HEIGHT &&
           std::abs(angleDifference(_globalRote, 0)) < UPRIGHT_REACH;
}

// The finger, in the body's plane with z up, read as ground coordinates with y down.
Point2d RobotModel::touchInGlobal() const {
    const Point2d onPlane = _touchHandler->getCoords();
    return {onPlane.x, -onPlane.y};
}

void RobotModel::onPress(const Ref<TouchTracker>&) {
    _initDragSpot = globalToLocal(touchInGlobal());
    if (_allowRun) _isRunning = true;
}

void RobotModel::onRelease(const Ref<TouchTracker>&) {
    if (_touchHandler->numTouches() > 0) return;
    _initDragSpot = UNSET_POINT;
    if (_runCounter.isComplete()) _isRunning = false;
}

/// The finger pulls the spot it holds on a spring, and never below the ground.
void RobotModel::stepDrag() {
    const Point2d finger = touchInGlobal();
    const Point2d force =
        (Point2d{finger.x, std::min(finger.y, 0.0)} - localToGlobal(_initDragSpot)) * DRAG_SPRING;
    _globalVel *= DRAG_DAMPING;
    _globalRoteVel *= DRAG_DAMPING;
    addForceFromPoint(_initDragSpot, force);
}

/// Splits the force into a push along the lever from the centre of gravity, which moves the body, and a
/// push across it, which turns it.
void RobotModel::addForceFromPoint(Point2d local, Point2d force) {
    const Point2d inBody = rotatePoint(force, -_globalRote);
    const Point2d onLever = rotatePoint(inBody, -angleBetweenPoints(local, _gravCenter));
    _globalRoteVel += TURN_PER_FORCE * onLever.y;
    const double strength = pointLength(force);
    if (strength > 0) _globalVel += force * (std::abs(onLever.x) / strength);
}

Point2d RobotModel::resistFromPoint(Point2d local, bool isFoot, int index) {
    const Point2d global = localToGlobal(local);
    Point2d before{};
    if (isFoot) before = std::exchange(_footPosLog[index], global);
    if (global.y <= 0) {
        _hitArr[index] = false;
        return local;
    }

    const double sunk = global.y;
    addForceFromPoint(local, {0, -sunk / GROUND_STIFFNESS});
    const Point2d onGround = globalToLocal({global.x, 0});
    const bool landing = !_hitArr[index];
    if (isFoot) {
        sustainSoundOnChannel("robot.leg.compress", index, clampToUnit(sunk / GROUND_STIFFNESS));
        if (landing) {
            const double strength = std::sqrt(clampToUnit(LANDING_SPEED_SCALE * (global.y - before.y)));
            fireSoundAtVolume("robot.step", strength);
            fireSoundAtVolume("robot.collision", 0.25 * strength);
        }
    } else if (landing) {
        const Point2d earlier = rotatePoint(local - _globalPos, -_globalRoteVel);
        fireSoundAtVolume("robot.collision",
                          0.5 * std::sqrt(clampToUnit(LANDING_SPEED_SCALE * (global.y - earlier.y))));
    }
    _hitArr[index] = true;
    return onGround;
}

void RobotModel::updateGravityCenter() {
    _gravCenter = ((_footPoints[0] + _footPoints[1]) * 0.5 + _headCenter) / 2;
}

/// The robot never wanders off: the ground moves instead.
void RobotModel::stepDriftTowardsMiddle() {
    const double x = localToGlobal(_gravCenter).x;
    _centered = std::abs(x) <= MIDDLE_REACH;
    if (x < -MIDDLE_REACH)
        _centerDriftCorrectionVel += DRIFT_ACCEL;
    else if (x > MIDDLE_REACH)
        _centerDriftCorrectionVel -= DRIFT_ACCEL;
    else
        _centerDriftCorrectionVel *= DRIFT_DAMPING;
    _globalPos.x += _centerDriftCorrectionVel;
}

/// The foot keeps level while the body rocks, until the body tips past 45 degrees; as it is lifted, it swings
/// from toe down to heel down.
double RobotModel::getHeelAngle(double phase) const {
    const double tip = std::abs(angleDifference(_globalRote, 0));
    double heel = -_globalRote;
    if (std::abs(_globalRote) >= UPRIGHT_REACH)
        heel = blendAngle(-_globalRote, 0, clampToUnit(tip * 4 / PI - 1));
    if (phase < 0.5) return heel;
    const double lift = 2 * phase - 1;
    return blendAngle(heel, std::cos(PI * lift) * LIFT_SWING, std::sqrt(curveScurve(2 * lift)));
}

/// The toe or the heel end of the sole, whichever the foot tips toward.
Point2d RobotModel::getFootContactPos(Point2d foot, double heelAngle) const {
    const double angle = _globalRote + heelAngle;
    const double end = angle > 0 ? SOLE_HALF_LENGTH : -SOLE_HALF_LENGTH;
    return globalToLocal(localToGlobal(foot) + polarToPoint(end, angle));
}

/// The lowest point of the head's outline, as it stands now.
Point2d RobotModel::getHeadContactPos() const {
    const Point2d center = localToGlobal(_headCenter);
    Point2d lowest = UNSET_POINT;
    for (const Point2d sample : _headOutline) {
        const Point2d global = rotatePoint(sample, _globalRote) + center;
        if (global.y > lowest.y) lowest = global;
    }
    return globalToLocal(lowest);
}

void RobotModel::step() {
    updateGravityCenter();
    const PointPair feetBefore{getFootPos(0), getFootPos(1)};
    _headCenter = _initHeadPos;

    _globalRote += _globalRoteVel;
    _globalPos += _globalVel;
    _globalVel *= DAMPING;
    _globalRoteVel *= DAMPING;
    if (isBeingDragged()) stepDrag();

    stepHead();
    for (int leg = 0; leg < 2; ++leg)
        _hipPoints[leg] = _relativeHipPoints[leg] + _headCenter;
    stepRunStrength();
    for (int leg = 0; leg < 2; ++leg)
        stepLeg(leg);

    updateGravityCenter();
    addGravityFromPoint(_footPoints[0], FOOT_WEIGHT);
    addGravityFromPoint(_footPoints[1], FOOT_WEIGHT);
    addGravityFromPoint(_headCenter, HEAD_WEIGHT);
    stepDriftTowardsMiddle();
    stepGroundVel(feetBefore);
}

/// The head's outline is kept above the ground.
void RobotModel::stepHead() {
    const Point2d contact = getHeadContactPos();
    _headContactPos = resistFromPoint(contact, false, HEAD_CONTACT);
    _headCenter += _headContactPos - contact;
}

/// The run winds up fast and down slowly, and the feet keep pace with it, half a stride apart.
void RobotModel::stepRunStrength() {
    _runCounter.step(_isRunning ? RUN_RISE : RUN_FALL);
    sustainSound("robot.motion", _runCounter.getProg());
    if (_runCounter.isComplete() && !isBeingDragged()) _isRunning = false;

    const double run = curveEaseOut(curveEaseOut(_runCounter.getProg()));
    _grav = blendNumbers(GRAV_STANDING, GRAV_RUNNING, run);
    _footOsc += STRIDES_PER_FRAME * run;
    _footMotionAngles = {TWO_PI * _footOsc, TWO_PI * (_footOsc + 0.5)};
    _heelAngles = {getHeelAngle(std::fmod(_footOsc, 1)), getHeelAngle(std::fmod(_footOsc + 0.5, 1))};
}

void RobotModel::stepLeg(int leg) {
    const double heel = _heelAngles[leg];
    Point2d& foot = _footPoints[leg];
    foot = _relFootMotionCenters[leg] + _headCenter +
           Point2d{FOOT_ELLIPSE.x * std::cos(_footMotionAngles[leg]),
                   FOOT_ELLIPSE.y * std::sin(_footMotionAngles[leg])};
    const Point2d contact = getFootContactPos(foot, heel);
    foot += resistFromPoint(contact, true, leg) - contact;

    _anklePoints[leg] = foot + polarToPoint(HEEL_EXT, heel - HALF_PI);
    const Point2d& hip = _hipPoints[leg];
    _kneePoints[leg] = LimbUtil::getKneeCoords2D(hip, _anklePoints[leg], BONE_LENGTH, KNEE_BEND_SIDE);

    // Each leg has a channel for bending and one for straightening.
    const Point2d& knee = _kneePoints[leg];
    const double bend =
        angleDifference(angleBetweenPoints(_anklePoints[leg], knee), angleBetweenPoints(knee, hip));
    const double change = bend - std::exchange(_lastKneeAngDiffs[leg], bend);
    sustainSoundOnChannelAboveThreshold("robot.leg.swing", 2 * leg + (change > 0 ? 1 : 0),
                                        clampToUnit(SWING_SOUND_GAIN * std::abs(change)),
                                        SWING_SOUND_THRESHOLD);
    stepKneeGuard(leg);
}

/// A knee that comes near the ground lifts the whole robot.
void RobotModel::stepKneeGuard(int leg) {
    const Point2d guard = _kneePoints[leg] + Point2d{0, KNEE_GUARD};
    const Point2d resisted = resistFromPoint(guard, false, 2 + leg);
    _globalPos += rotatePoint(resisted - guard, _globalRote);
}

/// How far a planted foot slid back this frame sets the ground's speed, which otherwise dies away.
void RobotModel::stepGroundVel(const PointPair& feetBefore) {
    double slide = 0;
    if (!isBeingDragged()) {
        for (int leg = 0; leg < 2; ++leg) {
            const Point2d after = getFootPos(leg);
            if (std::abs(feetBefore[leg].y) < PLANTED && std::abs(after.y) < PLANTED)
                slide = std::max(slide, feetBefore[leg].x - after.x);
        }
    }
    double vel = GROUND_DAMPING * _groundVel;
    if (slide > vel) vel = _centered ? slide : _groundVel + (slide - _groundVel) * GROUND_CATCH_UP;
    _groundVel = vel;
}

} // namespace quillory::letter_r
