/*
 * Moves an angle between two stops, one frame per call, either falling under gravity or following
 * a target, and records whether that frame met a stop.
 */
#include "letters/k/knight/swivel_handler.h"

#include "runtime/numbers.h"

#include <algorithm>

namespace quillory::letter_k {

void SwivelHandler::step() {
    _vel = _physics.drag * (_vel + _physics.gravity * std::cos(_angle));
    _angle += _vel;
    _hitStop = false;
    if (_angle < _physics.minAngle) bounceOff(_physics.minAngle);
    if (_angle > _physics.maxAngle) bounceOff(_physics.maxAngle);
}

void SwivelHandler::bounceOff(double stop) {
    // The overshoot is mirrored inward and scaled: with a stop at 0 and a bounce of 0.5, an angle
    // of -0.2 becomes 0.1.
    _angle = stop + _physics.bounce * angleDifference(stop, _angle);
    _vel *= -_physics.bounce;
    _hitStop = true;
}

void SwivelHandler::stepDrag(double target) {
    _vel = angleDifference(target, _angle);
    const double reached = _angle + _vel;
    _angle = std::clamp(reached, _physics.minAngle, _physics.maxAngle);
    _hitStop = _angle != reached;
    if (_hitStop) _vel *= -_physics.bounce;
}

} // namespace quillory::letter_k
