/*
 * Tracks one distance along a path and derives place, facing and speed from it. Gathering aims at
 * the stop, dispersing at the end, and each step moves toward the current target.
 */
#include "letters/q/ducks/duck_nav.h"

#include <cmath>

namespace quillory::letter_q {

DuckNav::DuckNav(Ref<BezierPath> path) : _motionPath(std::move(path)) {
    _maxDist = _motionPath->getTotalDistance();
    const double stopFrac = _motionPath->getFracAtIndex(_motionPath->getSourceIndexForLabel("stop"));
    // The label's position is a fraction of the curve, which must be normalized before it can
    // scale a distance.
    _pauseDist = _maxDist * _motionPath->getNormalizedFracAtFrac(stopFrac);
}

void DuckNav::setTargetToGather() {
    _currDist = _lastDist = 0;
    _targetDist = _pauseDist;
    _speedFactor = 1;
    _dispersing = false;
    // Counts the speed-up as done, so the walk in begins at full speed.
    _startupCounter.setProg(1);
}

void DuckNav::setTargetToDisperse() {
    if (_dispersing) return;
    _currDist = _lastDist = _pauseDist;
    _targetDist = _maxDist;
    _speedFactor = 2;
    _dispersing = true;
    _startupCounter.reset();
}

void DuckNav::step() {
    _lastDist = _currDist;
    const double rest = _targetDist - _currDist;
    if (rest < SLOW_DOWN_THRESH) {
        // Gathering with 10 left moves 5 * 10 / 20 = 2.5; at 20 left this equals full speed.
        _currDist += SPEED * _speedFactor * rest / SLOW_DOWN_THRESH;
    } else if (_startupCounter.isComplete()) {
        _currDist += SPEED * _speedFactor;
    } else {
        _startupCounter.step();
        _currDist += _startupCounter.getProg() * SPEED * _speedFactor;
    }
    // The approach halves what is left; without a snap it would never quite arrive.
    if (std::abs(_targetDist - _currDist) < ARRIVAL) _currDist = _targetDist;
    _currDist = std::min(_currDist, _targetDist);
    _currPos = _motionPath->getNormalizedPointAndAngleAtDistance(_currDist);
}

} // namespace quillory::letter_q
