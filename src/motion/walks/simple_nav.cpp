/*
 * Closes in on a target step by step: the angle off course bends the turn rate, the distance
 * changes the speed, and both then move the walker.
 */
#include "motion/walks/simple_nav.h"

namespace quillory {
namespace {

constexpr double TURN_ACCEL = 0.001;
constexpr double TURN_DRAG = 0.9;
constexpr double FULL_TURN_ANGLE = PI / 16;

double accelAt(double distance) {
    constexpr double FAR = 50;
    constexpr double NEAR = 30;
    if (distance > FAR) return 0.03;
    return distance < NEAR ? -0.01 : 0;
}

} // namespace

void SimpleNav::stepTowardsTarget(Point2d target) {
    const double offCourse = angleDifference(angleBetweenPoints(target, _pos), _facing);
    const double steer = clampToUnit(std::abs(offCourse) / FULL_TURN_ANGLE) * signFromBool(offCourse > 0);
    // Under full steer this settles at 0.009, as (0.009 + 0.001) * 0.9 is 0.009 again.
    _turnRate = (_turnRate + steer * TURN_ACCEL) * TURN_DRAG;
    _vel = std::fmin(_vel + accelAt(pointDistance(target, _pos)), getMaxVel());
    _facing += _vel * _turnRate / getMaxVel();
    _pos += polarToPoint(_vel, _facing);
}

} // namespace quillory
