/*
 * Supplies the answers that doStep asks for once a move has ended beyond the limit. Each works on
 * the position already moved and the velocity already slowed. The next half step starts from what
 * it leaves.
 */
#include "motion/bounces/simple_bounce.h"

namespace quillory {

void SimpleBounce::meetLimit(double fraction) {
    _pos = _limit - (_pos - _limit) * fraction * _bounceDecay;
    _vel *= -_bounceDecay;
}

void SimpleSoftBounce::setPos(double pos, bool deriveVel) {
    if (deriveVel) _vel = pos - _pos;
    BouncingBody::setPos(pos);
}

void SimpleGravityBounce::updateFloor(double floor) {
    // Holds the last move until the next call, so a floor that has stopped needs one more call at
    // the same height.
    _floorVel = floor - _limit;
    _limit = floor;
}

void SimpleGravityBounce::setSpringBounce(double springK, double springDecay) {
    _springK = springK;
    _springDecay = springDecay;
    _doSpringBounce = true;
}

void SimpleGravityBounce::meetLimit(double) {
    const double depth = _limit - _pos;
    if (_doSpringBounce) {
        _vel = (_vel + _springK * depth) * _springDecay;
        return;
    }

    // Zero for a falling body: only one that a rising floor has overtaken is lifted out at once.
    const double lift = clampToUnit(depth / _vel);
    // Bounces relative to the floor: one rising at 2, with decay 0.5, turns -3 into 2 + 0.5 * 5 =
    // 4.5.
    if (_vel < _floorVel) _vel = _floorVel + _bounceDecay * (_floorVel - _vel);
    _pos += _vel * lift;
}

void SimpleGravityBounce2d::meetLimit(double) {
    // The share of the velocity that went beyond: y = -1 under a limit of 0, at -4, gives 0.25 and
    // puts y at 1.
    const double overshoot = clampToUnit((_pos.y - _limit) / _vel.y);
    _pos.y = _limit - _vel.y * overshoot;
    _vel = {_vel.x * bounceDecayX, -_vel.y * bounceDecayY};
}

void SimpleGravityBounce3d::meetLimit(double) {
    const double lift = clampToUnit((_limit - _pos.z) / _vel.z);
    const double slide = lift * _bounceDecayXY - (1 - lift);
    _pos = {_pos.x + _vel.x * slide, _pos.y + _vel.y * slide, _limit - _vel.z * lift};
    _vel = {_vel.x * _bounceDecayXY, _vel.y * _bounceDecayXY, -_vel.z * _bounceDecayZ};
}

} // namespace quillory
