/*
 * Adds up small turns into a lasting rotation, frame by frame. Each step first updates the spin,
 * from the finger while touched and by decay otherwise, and then turns the transform by it. The
 * elastic ball goes on to pull itself towards rest, and feeds those pulls into the same spin, so
 * they carry over into later frames.
 */
#include "threedee/input/touch_view_sphere_cumulative.h"

#include "timing/curves.h"

namespace quillory {
namespace {

constexpr double DRAG_GRIP = 0.25;
constexpr double SPIN_KEPT = 0.95;
constexpr double RESISTANCE = 0.025;

} // namespace

void TouchViewSphereCumulative::step() {
    stepSpin();
    addX(_spin.x);
    addZ(_spin.z);
    _rockPhase += _rockRate;
    addZ(_rockMagnitude * (curveScurve(_rockPhase) - 0.5));
    _transform.scale(_throttle);
}

void TouchViewSphereCumulative::stepSpin() {
    if (!_touchHandler.isEngaged()) {
        _spin *= SPIN_KEPT;
        return;
    }
    const Point3d onSphere = getTouchPosOnSphere(*_touchHandler.getCurrTracker());
    const Point3d drag = getDragAngles(onSphere);
    // Moving the start along makes each drag one frame's motion, not the whole way since the touch
    // began.
    initSpherePos = onSphere;
    _spin =
        blendPoint3d(_spin, {drag.x * _dragScale.x, drag.y * _dragScale.y, drag.z * _dragScale.z}, DRAG_GRIP);
}

bool TouchViewSphereCumulative::hasChanged(double threshold) {
    // Measured against the last reported spin, so slow changes add up until they pass the
    // threshold.
    const Point3d change = _spin - _reportedSpin;
    if (std::max({std::abs(change.x), std::abs(change.y), std::abs(change.z)}) <= threshold) return false;
    _reportedSpin = _spin;
    return true;
}

void TouchViewSphereCumulative::setOscillation(double rate, double magnitude) {
    _rockRate = rate;
    _rockMagnitude = magnitude;
    _rockPhase = 0;
}

void TouchViewSphereElastic::step() {
    TouchViewSphereCumulative::step();
    pullFaceForward();
    pullUpright();
}

void TouchViewSphereElastic::pullFaceForward() {
    const Point3d face = _transform.getValues(0, -1, 0);
    // Zero while the face points along -y; at (1, 0, 0) it is a quarter turn, and the pull is
    // 0.025 * 1.571, about 0.039 radians.
    const double turnedAway = std::atan2(face.y, hypotenuse(face.x, face.z)) + HALF_PI;
    const Point2d pull = polarToPoint(RESISTANCE * turnedAway, std::atan2(face.z, face.x));
    addX(pull.y);
    addZ(-pull.x);
    _spin.x += _elasticity.x * pull.y;
    _spin.z -= _elasticity.z * pull.x;
}

void TouchViewSphereElastic::pullUpright() {
    const Point3d side = _transform.getValues(1, 0, 0);
    _spin.y -= _elasticity.y * RESISTANCE * std::atan2(side.z, side.x);
    // Spin about y turns the ball only here, as the base step applies just x and z.
    addY(_spin.y);
}

} // namespace quillory
