#pragma once

#include "runtime/invoker.h"

namespace quillory {

/// A callback waiting on the step manager, which owns it: `make<DelayedEvent>(...)` and forget it, or keep it
/// to cancel. A module switch drops it uncalled.
class TimedEvent : public Object {
public:
    /// Safe at any time: twice, after firing, after a module switch.
    void cancel();

protected:
    void build() override;

    /// Called once a frame until cancelled.
    virtual void fire() = 0;
};

/// Calls back once, after a number of frames.
class DelayedEvent : public TimedEvent {
public:
    DelayedEvent(Invoker<void()> target, int frames) : _target(std::move(target)), _totalCounter(frames) {}

private:
    void fire() override;

    Invoker<void()> _target;
    int _counter = 0;
    int _totalCounter = 0;
};

/// Calls back on each of n frames with its progress: 1/n, 2/n, up to 1.
class RepeatedEvent : public TimedEvent {
public:
    RepeatedEvent(Invoker<void(double)> target, int frames)
        : _target(std::move(target)), _totalCounter(frames) {}

private:
    void fire() override;

    Invoker<void(double)> _target;
    int _counter = 0;
    int _totalCounter = 0;
};

/// Calls back once, on the first frame at or after a number of seconds.
class DelayedTimeEvent : public TimedEvent {
public:
    DelayedTimeEvent(Invoker<void()> callback, double seconds);

private:
    void fire() override;

    Invoker<void()> _callback;
    std::int64_t _maxTime = 0;
};

} // namespace quillory
