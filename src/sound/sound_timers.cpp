/*
 * Measures time for sound events, either in clock milliseconds or in counted steps. A timer has to
 * be begun before time passes for it; until then its elapsed time is 0.
 */
#include "sound/sound_timers.h"

#include "runtime/step_clock.h"
#include "runtime/step_manager.h"

#include <algorithm>

namespace quillory {

void ClockTimer::begin() {
    _hasBegun = true;
    _initTimeInMilliseconds = millisecondsSinceStart();
}

void ClockTimer::addTime(double seconds) {
    // With 1 second set and 2 elapsed, adding 0.3 gives 2 rather than 1.3, so the timer is due at
    // once but has no backlog.
    _finalTimeInSeconds = std::max(_finalTimeInSeconds + seconds, getSecondsElapsed());
}

double ClockTimer::getMillisecondsElapsed() const {
    return _hasBegun ? static_cast<double>(millisecondsSinceStart() - _initTimeInMilliseconds) : 0;
}

ClockTimerWithCallback::ClockTimerWithCallback(double seconds, Invoker<void()> callback)
    : ClockTimer(seconds), _callback(std::move(callback)) {
    // The check is registered here, but a positive wait runs out only after begin() has been
    // called.
    StepManager::addStepTarget(bind([this] {
        if (isComplete()) _callback();
    }));
}

void FrameTimer::begin() {
    _hasBegun = true;
    _firstStep = StepClock::steps();
}

bool FrameTimer::isComplete() const {
    const double frames = _hasBegun ? static_cast<double>(StepClock::steps() - _firstStep) : 0;
    return frames / STEPS_PER_SECOND >= _totalTime;
}

std::unique_ptr<SoundEventTimer> makeSoundEventTimer(double seconds, bool bindToClock) {
    if (bindToClock) return std::make_unique<ClockTimer>(seconds);
    return std::make_unique<FrameTimer>(seconds);
}

} // namespace quillory
