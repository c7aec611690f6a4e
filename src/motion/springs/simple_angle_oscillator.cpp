/*
 * Adapts the spring to angles: it pulls along the shorter arc, can bounce off limits, and takes
 * pushes from a moving carrier.
 */
#include "motion/springs/simple_angle_oscillator.h"

namespace quillory {

void SimpleAngleOscillator::step() {
    // From 3 towards -3 the offset is about +0.28, through pi, and not -6.
    pullBy(-angleDifference(_pos, getTarget()));
    if (_doLoop) _pos = angleDifference(_pos, 0);
}

void SimpleAngleOscillator::runWalls(double min, double max, double bounce) {
    if (_pos > max) {
        _pos = max;
        // The absolute value sends the swing inwards even if it was already heading that way.
        _vel = -bounce * std::abs(_vel);
    } else if (_pos < min) {
        _pos = min;
        _vel = bounce * std::abs(_vel);
    }
}

void SimpleAngleOscillator::stepMotionTrackingX(Point2d point, double frameAngle, double factor) {
    addVel(takeMotion(point, frameAngle).x * factor);
}

void SimpleAngleOscillator::stepMotionTrackingY(Point2d point, double frameAngle, double factor) {
    addVel(-takeMotion(point, frameAngle).y * factor);
}

Point2d SimpleAngleOscillator::takeMotion(Point2d point, double frameAngle) {
    // The first call yields no motion. Both tracking methods share _trackPoint, so a second call
    // with the same point adds nothing.
    const Point2d motion = pointIsUnset(_trackPoint) ? Point2d{} : point - _trackPoint;
    _trackPoint = point;
    return rotatePoint(motion, -frameAngle);
}

} // namespace quillory
