/*
 * Moves a ball by per-frame velocity and drag, and solves its flight under constant vertical
 * gravity in closed form.
 */
#include "motion/bounces/ballistics.h"

namespace quillory {

void BallState::setPosAndDeriveVel(Point2d pos, double frames) {
    _vel = (pos - _pos) / frames;
    _pos = pos;
}

void BallState::drift(double drag) {
    _vel *= drag;
    _pos += _vel;
}

void BallState::match(const BallState& other) {
    _pos = other._pos;
    _vel = other._vel;
}

void BallState::blend(const BallState& a, const BallState& b, BallState& result, double t) {
    result._pos = blendPoint2d(a._pos, b._pos, t);
    result._vel = blendPoint2d(a._vel, b._vel, t);
}

Point2d BallState::getPosAtTime(double time) const {
    return _pos + Point2d{_vel.x, _vel.y + 0.5 * time * _grav} * time;
}

double BallState::getTimeAtY(double drop, double velY, double grav) {
    const double speedThere = std::sqrt(velY * velY - 2 * drop * grav);
    // Takes the later of the quadratic's two roots, for either sign of grav: drop 0, velY -6 and
    // grav 2 give 6, not 0. grav must be nonzero, and a height out of reach gives NaN.
    return std::fmax((speedThere - velY) / grav, -(speedThere + velY) / grav);
}

void SimpleGravityArc::reset(Point2d start, double landingY, Point2d vel, double gravity) {
    _start = start;
    _grav = gravity;
    initVelX = vel.x;
    initVelY = vel.y;
    totalTime = launch().getTimeAtEndStateAtY(landingY);
}

} // namespace quillory
