/*
 * Takes a log through a delay, a slide out of the muzzle and a free flight. During the slide,
 * position, velocity and tilt are read from the muzzle in each step, so updateLaunchPosAndAngle
 * has to keep it current; the last values carry over into the flight.
 */
#include "letters/l/log/log_motion_handler_launch.h"

#include "letters/l/log/rolling_log.h"
#include "timing/curves.h"

namespace quillory::letter_l {
namespace {

constexpr double MAX_EJECTION_SPEED = 25;

} // namespace

// Rounding up keeps the slide at or below the top speed: a length of 110 takes 5 steps of 22.
LogMotionHandlerLaunch::LogMotionHandlerLaunch(RollingLog& log, DepthContainer& fallLayer, int delay)
    : LogMotionHandler(log, {}, {}, 0), _fallLayer(fallLayer), _length(log.length()), _delayCounter(delay),
      _ejectCounter(std::ceil(_length / MAX_EJECTION_SPEED)) {}

void LogMotionHandlerLaunch::step() {
    if (_delayCounter.stepCheck()) return;
    if (isEjected())
        stepFlight();
    else
        stepEjection();
    _roll += _rollRate;
}

void LogMotionHandlerLaunch::stepEjection() {
    _ejectCounter.step();
    // The log's centre goes from half a length behind the muzzle to half a length beyond it, so
    // the log is just clear at the end.
    _pos = _muzzle.pt + polarToPoint(_length * (_ejectCounter.getProg() - 0.5), _muzzle.ang);
    _vel = polarToPoint(_length / _ejectCounter.maxVal, _muzzle.ang);
    _tilt = _launchTilt = _muzzle.ang;
}

void LogMotionHandlerLaunch::stepFlight() {
    _vel.y -= GRAVITY;
    // The flag limits the change of layer to the first moment of falling; later falls between
    // bounces leave the layers alone.
    if (_vel.y < 0 && !_isFalling) {
        _isFalling = true;
        _fallLayer.addBgClip(refTo(_log));
    }
    _pos += _vel;
    if (const double restHeight = restingHeight(); _pos.y < restHeight) bounce(restHeight);

    _tiltCounter.step();
    _tilt = _launchTilt * (1 - curveEaseOut(_tiltCounter.getProg()));
}

void LogMotionHandlerLaunch::bounce(double restHeight) {
    _vel = {_vel.x * FLOOR_FRICTION, -_vel.y * BOUNCE_DECAY};
    _pos.y = 2 * restHeight - _pos.y;
    _rollRate = -_vel.x / restHeight;
    if (std::abs(_vel.y) < SETTLING_SPEED) _isSettled = true;
    fireLogBounceSound(_vel.y);
}

} // namespace quillory::letter_l
