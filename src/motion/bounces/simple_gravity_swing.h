/*
 * Swings a single angle under a pull that grows from nothing at angle 0 to its greatest beside pi,
 * where it changes sign.
 */
#pragma once

#include "runtime/points.h"

namespace quillory {

/// A pendulum. Positive gravity swings it away from angle 0 toward pi, negative gravity back toward 0.
class SimpleGravitySwing {
public:
    SimpleGravitySwing() = default;
    SimpleGravitySwing(double angle, double vel, double grav, double drag)
        : _angle(angle), _vel(vel), _grav(grav), _drag(drag) {}

    void step() {
        // With _grav at 0.01 the pull is 0.01 at a quarter turn and -0.01 at three quarters, both
        // toward pi.
        const double pull = _grav * (1 - std::cos(_angle)) * signFromBool(std::sin(_angle) >= 0);
        _vel = (_vel + pull) * _drag;
        _angle += _vel;
    }

    double getAngle() const { return _angle; }
    void setAngle(double angle) { _angle = angle; }
    double getVel() const { return _vel; }
    void setVel(double vel) { _vel = vel; }
    void addVel(double vel) { _vel += vel; }
    // Motion square to the direction of _angle adds nothing.
    void addVelFrom2dMotion(Point2d motion) { _vel += dot(motion, polarToPoint(1, _angle)); }

private:
    double _angle = 0;
    double _vel = 0;
    double _grav = 0;
    double _drag = 1;
};

} // namespace quillory
