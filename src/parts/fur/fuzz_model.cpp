/*
 * Treats a strand as a damped spring around its rest direction and builds from it the pose that a
 * renderer draws. The path supplies the rest angles, length and handle lengths once, at
 * construction. Finger pushes and base motion both feed the swing velocity, which each step damps
 * and adds to the angle.
 */
#include "parts/fur/fuzz_model.h"

#include "geometry/bezier/bezier_path.h"

namespace quillory {
namespace {

constexpr double BASE_SWIVEL = 0.5;
constexpr double TIP_CURL = 0.25;
constexpr double MAX_FINGER_PUSH = 0.1;

} // namespace

FuzzModel::FuzzModel(const BezierPath& strand) {
    const BezierPathPoint& base = *strand.getPoint(0);
    const BezierPathPoint& tip = *strand.getPoint(1);
    _length = tip.distanceFrom(base);
    _pose.baseHandle = base.getHandleLength(1);
    _pose.tipHandle = tip.getHandleLength(0);
    _pose.base.ang = _restBaseAngle = base.getHandleAngle(1);
    _swingAngle = _restSwingAngle = angleBetweenPoints(tip, base);
    _restTipTurn = angleDifference(tip.getHandleAngle(1), _restSwingAngle);
}

void FuzzModel::setCustomPhysics(double bendK, double velDrag, bool swivelBase) {
    _bendK = bendK;
    _velDrag = velDrag;
    _swivelBase = swivelBase;
}

void FuzzModel::step(Point2d base, double rotation, double scale) {
    // The first step has no earlier base to compare with, so its jump from the default position is
    // not taken as motion. This must run before the pose receives the new base.
    if (std::exchange(_hasStepped, true) && _motionFactor != 0) trail(base - _pose.base.pt);

    const double restAngle = _restSwingAngle + rotation;
    // Drag scales the spring's pull too: with the default physics, a strand at rest 0.3 radians
    // off gains 0.8 * 0.3 / 30 = 0.008.
    _swingVel = _velDrag * (_swingVel + _bendK * angleDifference(restAngle, _swingAngle));
    const double swing = angleDifference(_swingAngle + _swingVel, restAngle);
    _swingAngle = restAngle + swing;

    _pose.scale = scale;
    _pose.base = {base, _restBaseAngle + rotation + (_swivelBase ? BASE_SWIVEL * swing : 0)};
    _pose.tip = {base + polarToPoint(_length * scale, _swingAngle),
                 _swingAngle + _restTipTurn + (_swivelBase ? 0 : TIP_CURL * swing)};
}

void FuzzModel::trail(Point2d baseMotion) {
    // Only motion across the strand counts. For a length of 20 pointing along x, a base motion of
    // (0, 2) gives -2 / 20 = -0.1 radians, which roughly keeps the tip in place.
    const double turnThatLeavesTipBehind = cross(baseMotion, polarToPoint(1, _swingAngle)) / _length;
    _swingVel = blendAngle(_swingVel, turnThatLeavesTipBehind, _motionFactor);
}

bool FuzzModel::checkInteraction(const FuzzRender& render, Point2d finger, double radius) {
    // Cleared first, so that a miss reads as no push.
    _swingAccel = 0;
    const std::optional<FuzzTouchResult> touch = render.checkInteraction(finger, radius);
    if (!touch) return false;

    const double towardFinger = angleBetweenPoints(finger, touch->contact.pt);
    const int away = signFromBool(angleDifference(touch->contact.ang, towardFinger) > 0);
    // The push fades with distance: at 14 from a finger of radius 35 it is 0.1 * (1 - 0.4) = 0.06.
    _swingAccel = away * MAX_FINGER_PUSH * (1 - touch->dist / radius);
    _swingVel += _swingAccel;
    return true;
}

} // namespace quillory
