/*
 * Moves a view after a target by adjusting a velocity and then adding it to the position. One
 * tracker picks its speed by the distance left for braking; the other is pushed by whatever lies
 * beyond a dead zone, which closes while it recenters.
 */
#include "motion/springs/view_trackers.h"

#include "runtime/numbers.h"

namespace quillory {
namespace {

constexpr double CHASE_ACCEL = 0.5;
constexpr double DRIFT_DRAG = 0.93;
constexpr double REST_SPEED = 0.05;

} // namespace

void OneDeeTracker::step(double target, bool active) {
    const double diff = target - _pos;
    if (active && std::abs(diff) > _thresh) _tracking = true;
    if (active && _tracking)
        chase(diff);
    else
        stepDrift();
    _pos += _vel;
}

void OneDeeTracker::chase(double diff) {
    const double distance = std::abs(diff);
    if (distance < CHASE_ACCEL) {
        _tracking = false;
        return;
    }

    const int direction = signFromBool(diff > 0);
    const double speed = _vel * direction;
    // At rest or moving away it just accelerates towards the target, which also keeps a zero speed
    // out of the divisions below.
    if (speed <= 0) {
        _vel += CHASE_ACCEL * direction;
        return;
    }

    const double framesToStop = speed / CHASE_ACCEL;
    const double brakingSpeed = distance / framesToStop;
    // At distance 100 and speed 5, stopping takes 10 frames and arriving 20, so the speed rises to
    // 5.5. At speed 8 it is 16 against 12.5, so the speed drops to 100 / 16 = 6.25.
    const bool mustBrake = framesToStop >= distance / speed;
    _vel = direction * (mustBrake ? brakingSpeed : std::fmin(speed + CHASE_ACCEL, brakingSpeed));
}

void OneDeeTracker::stepDrift() {
    _vel *= DRIFT_DRAG;
    if (std::abs(_vel) >= REST_SPEED) return;
    _vel = 0;
    _tracking = false;
}

void DualBufferViewTracker::step(double target, bool active) {
    _diff = target - _pos;
    _recentering = active && std::abs(_diff) > (_recentering ? _tuning.innerRange : _tuning.outerRange);
    _rangeTransitionCounter.booStep(_recentering);

    const double deadZone = _tuning.outerRange * (1 - _rangeTransitionCounter.getProg());
    // With an outer range of 100 and the transition a quarter done, the dead zone is 75, and a
    // difference of -130 gives a push of -55.
    const double push = std::copysign(std::fmax(std::abs(_diff) - deadZone, 0), _diff);
    _vel = (_vel + _tuning.accelFactor * push) * _tuning.dragFactor;
    _pos += _vel;
}

} // namespace quillory
