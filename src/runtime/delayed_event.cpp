/*
 * Runs callbacks from the step manager: build registers fire as a step target, and fire counts
 * frames or checks the clock, calls back when due and then cancels itself.
 */
#include "runtime/delayed_event.h"

#include "runtime/numbers.h"
#include "runtime/step_clock.h"
#include "runtime/step_manager.h"

namespace quillory {

void TimedEvent::build() {
    StepManager::addStepTarget(bind(&TimedEvent::fire), refTo(*this));
}

void TimedEvent::cancel() {
    StepManager::removeStepTarget(bind(&TimedEvent::fire));
}

void DelayedEvent::fire() {
    // A total of 3 lets two frames pass and calls back on the third.
    if (++_counter < _totalCounter) return;
    _target();
    cancel();
}

void RepeatedEvent::fire() {
    // A total of 0 also ends here, with one call and no division.
    const bool isLast = ++_counter >= _totalCounter;
    _target(isLast ? 1 : ratio(_counter, _totalCounter));
    if (isLast) cancel();
}

DelayedTimeEvent::DelayedTimeEvent(Invoker<void()> callback, double seconds)
    : _callback(std::move(callback)), _maxTime(millisecondsSinceStart() + truncateToInt(seconds * 1000)) {}

void DelayedTimeEvent::fire() {
    if (millisecondsSinceStart() < _maxTime) return;
    _callback();
    cancel();
}

} // namespace quillory
