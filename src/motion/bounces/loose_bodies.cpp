/*
 * Steps four kinds of body that share no state, each with its own position and velocity. Where
 * setPos turns a jump into velocity, the next step carries the body on from that speed. Only
 * SimpleMotion2d scales with a frame count.
 */
#include "motion/bounces/loose_bodies.h"

namespace quillory {

bool CircleBounceModel::step(Point2d center) {
    constexpr double GRAVITY = -0.15;
    constexpr double DRAG = 0.98;

    const Point2d wallMotion = center - _boundsCenter;
    _boundsCenter = center;
    _ballCoords += _ballVel;
    const bool hitsWall = pointLength(getLocalCoords()) > _boundsR;
    if (hitsWall) bounceOffWall(wallMotion);
    _ballVel = (_ballVel + Point2d{0, GRAVITY}) * DRAG;
    return hitsWall;
}

void CircleBounceModel::bounceOffWall(Point2d wallMotion) {
    constexpr double BOUNCE = 0.6;

    const Point2d outward = scalePointToLength(getLocalCoords(), 1);
    _ballCoords = _boundsCenter + outward * _boundsR;
    // The outward speed v becomes the wall's own minus 0.6 v: 5 against a still circle turns to
    // -3. Speed along the wall is kept.
    _ballVel += outward * (dot(wallMotion, outward) - (1 + BOUNCE) * dot(_ballVel, outward));
}

void PositionVelocityReboundTracker::stepFree() {
    // Decay works on the speed relative to the background, so below 1 it draws the body toward
    // _bgVel.
    _vel = _bgVel + (_vel + Point2d{0, _grav} - _bgVel - _pos * _rebound) * _decay;
    _pos += _vel;
}

void PositionVelocityReboundTracker::setPos(Point2d pos) {
    _vel = pos - _pos;
    _pos = pos;
}

void SimpleMotion2d::step(double frames) {
    vel *= std::pow(drag, frames);
    pos += vel * frames;
}

void SimpleBounceSpring::step() {
    constexpr double GRAVITY = -0.5;
    constexpr double AIR_DRAG = 0.98;
    constexpr double SPRING_DRAG = 0.97;

    moveHalfStep();
    const double compression = std::fmax(_idealExt - _pos.y, 0);
    _vel.y += compression * springK + GRAVITY;
    _vel *= blendNumbers(AIR_DRAG, SPRING_DRAG, compression / _idealExt);
    moveHalfStep();
}

void SimpleBounceSpring::moveHalfStep() {
    _pos += _vel / 2;
    if (_pos.y >= 0) return;
    // Depth and speed shrink alike: at 0.8, a y of -2 becomes 1.6.
    _pos.y *= -bounceDrag;
    _vel.y *= -bounceDrag;
}

void SimpleBounceSpring::setPos(Point2d pos) {
    _vel = pos - _pos;
    _pos = pos;
    if (_pos.y < 0) _pos.y = _vel.y = 0;
}

} // namespace quillory
