/*
 * Each step turns finger drag, a spring, a steady sway and the device's motion into angles about x
 * and z, then composes them into the view's transform. The finger's part lives in two `Turn`s and
 * is scaled by the throttle; sway and nudges are added on top with a fade of their own. A touch
 * must record the angles before a drag is followed, because the drag is measured from them.
 */
#include "threedee/input/touch_view_sphere_zx.h"

#include "runtime/device_motion.h"
#include "timing/curves.h"

namespace quillory {
namespace {

constexpr double SPRING_K_DRAG = 0.5;
constexpr double SPRING_K_FREE = 0.05;
constexpr double VEL_DRAG_FREE = 0.8;

constexpr double AMBIENT_FADE_THROTTLE = 0.1;

constexpr double NUDGE_GAIN = 0.5;
constexpr double NUDGE_ANGLE_KEPT = 0.99;
constexpr double NUDGE_VELOCITY_KEPT = 0.9;
constexpr double NUDGE_AVERAGING = 0.001;

/// A twist of the device sharper than this is a jolt, and is ignored.
constexpr double MAX_TWIST = 0.2;

} // namespace

void TouchViewSphereZX::Turn::follow(double dragAngle) {
    // Half of the remaining gap becomes the velocity: from 0 toward 0.4 it is 0.2, then 0.1. It
    // replaces the old value, so a push made during a drag is lost.
    velocity = (1 - SPRING_K_DRAG) * angleDifference(angleAtTouch + dragAngle, angle);
}

void TouchViewSphereZX::Turn::springBack() {
    velocity = (velocity - SPRING_K_FREE * angle) * VEL_DRAG_FREE;
}

double TouchViewSphereZX::Nudge::step(double acceleration) {
    velocity += NUDGE_GAIN * acceleration;
    angle = (angle + velocity) * NUDGE_ANGLE_KEPT;
    velocity *= NUDGE_VELOCITY_KEPT;
    // The average creeps toward the angle by a thousandth of the gap, so a lasting offset slowly
    // cancels out of the answer.
    average = blendNumbers(average, angle, NUDGE_AVERAGING);
    return angle - average;
}

Point3d TouchViewSphereZX::Sway::step() {
    if (amplitude <= 0) return {};
    phase += rate;
    return {amplitude * std::sin(phase), 0, amplitude * std::cos(phase)};
}

void TouchViewSphereZX::beginTouch(const Ref<TouchTracker>& tracker) {
    TouchViewSphere::beginTouch(tracker);
    _x.angleAtTouch = _x.angle;
    _z.angleAtTouch = _z.angle;
}

void TouchViewSphereZX::setThrottle(double throttle) {
    TouchViewSphere::setThrottle(throttle);
    _ambientThrottle = fractionBetween(0, AMBIENT_FADE_THROTTLE, throttle);
}

void TouchViewSphereZX::step() {
    stepTurns();
    _startup.step();
    const double ambientShare = _ambientThrottle * curveScurve(_startup.getProg());
    const Point3d ambient = (_sway.step() + stepNudges() * _deviceShare) * ambientShare;

    const Rote3d tip = rote3dAboutX(getCurrRoteX() + ambient.x);
    const Rote3d turn = rote3dAboutZ(getCurrRoteZ() + ambient.z);
    _transform = reverseTranformations ? ThreeDeeTransform{tip, turn} : ThreeDeeTransform{turn, tip};
}

void TouchViewSphereZX::stepTurns() {
    if (_touchHandler.isEngaged()) {
        const Point3d drag = getDragAngles(getTouchPosOnSphere(*_touchHandler.getCurrTracker()));
        _x.follow(drag.x);
        _z.follow(drag.z);
    } else {
        _x.springBack();
        _z.springBack();
    }
    // The floor limits the angle before the throttle scales it, and leaves the velocity as it is.
    _x.angle = std::max(_x.angle + _x.velocity, _xFloor);
    _z.angle += _z.velocity;
}

Point3d TouchViewSphereZX::stepNudges() {
    const double tip = DeviceMotion::getXRotationAccel();
    const double twist = DeviceMotion::getZRotationAccel();
    // A jolt counts as 0 instead of skipping the step, so the earlier nudge still dies away.
    return {_nudgeX.step(-tip), 0, _nudgeZ.step(std::abs(twist) > MAX_TWIST ? 0 : twist)};
}

} // namespace quillory
