/*
 * Advances the lid by one frame per call, with velocity and spin counted per frame. Free flight in
 * step and a held lid in stepDrag share one state, so a released lid flies on with the speed and
 * spin it had in the hand.
 */
#include "letters/k/kettle/lid_drop_model.h"

#include "runtime/random.h"
#include "timing/curves.h"

namespace quillory::letter_k {
namespace {

constexpr double BOUNCE = 0.5;
constexpr double SPIN_DRAG = 0.97;
/// Far above the stage. The scene waits for the lid, which a wild throw would keep away for minutes.
constexpr double CEILING = 1500;

constexpr double HELD_TILT_PER_ACCEL = 0.002;
constexpr double HELD_RIGHTING = 1.0 / 30;
constexpr double HELD_SPIN_DRAG = 0.95;

constexpr double RATTLE_REACH = 120;
constexpr double RATTLE_JUMP = 1.2;
constexpr double RATTLE_SPIN = 0.01;

} // namespace

bool LidDropModel::step() {
    _vel += GRAVITY;
    _spinVel *= SPIN_DRAG;
    _z += _vel;
    _rote += _spinVel;
    if (_z > CEILING) {
        _z = CEILING;
        _vel = 0;
    }

    const bool bounced = _z < _floor;
    if (bounced) {
        // Half of the overshoot is given back: with the floor at 0, a lid at -4 falling at 8 ends
        // at 2, rising at 4.
        _z = _floor + (_floor - _z) * BOUNCE;
        _vel *= -BOUNCE;
    }
    keepRimAboveFloor(1);
    keepRimAboveFloor(-1);
    return bounced;
}

void LidDropModel::keepRimAboveFloor(int side) {
    if (_z + side * _halfWidth * std::sin(_rote) >= _floor) return;
    // The middle is at or above the floor by now, and less than half a width from it, so the
    // argument stays between -1 and 1. With a half width of 100 and the middle 50 up, the lid
    // tilts by 30 degrees.
    const double touching = std::asin((_floor - _z) * side / _halfWidth);
    _spinVel = angleDifference(touching, _rote);
    _rote = touching;
}

bool LidDropModel::stepDrag(double height) {
    if (height < _floor) {
        lockDown();
        return true;
    }
    height = std::min(height, CEILING);
    const double vel = height - _z;
    // A change of speed tips the lid, and its present tilt pulls it back toward level.
    _spinVel = (_spinVel + HELD_TILT_PER_ACCEL * (vel - _vel) - _rote * HELD_RIGHTING) * HELD_SPIN_DRAG;
    _rote += _spinVel;
    _vel = vel;
    _z = height;
    return false;
}

void LidDropModel::setTurbulence(double strength) {
    const double nearness = curveEaseIn(1 - std::min(getAltitude() / RATTLE_REACH, 1.0));
    _vel += RATTLE_JUMP * strength * nearness * randomFraction();
    _spinVel += strength * randomPlusMinus(RATTLE_SPIN);
}

void LidDropModel::lockDown() {
    _vel = _spinVel = _rote = 0;
    _z = _floor;
}

} // namespace quillory::letter_k
