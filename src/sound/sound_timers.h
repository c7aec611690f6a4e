#pragma once

#include "runtime/invoker.h"

#include <cstdint>
#include <memory>

namespace quillory {

/// Measures a start delay, or the interval between the sounds of a pattern.
class SoundEventTimer {
public:
    virtual ~SoundEventTimer() = default;

    virtual void begin() = 0;
    virtual bool isComplete() const = 0;
    virtual void addTime(double seconds) = 0;
};

/// Runs on the millisecond clock. When it is late, the intervals it missed are not made up.
class ClockTimer : public SoundEventTimer {
public:
    explicit ClockTimer(double seconds = 0) : _finalTimeInSeconds(seconds) {}

    void begin() override;
    bool isComplete() const override { return getSecondsElapsed() >= _finalTimeInSeconds; }
    void addTime(double seconds) override;

    /// 0 until it has begun.
    double getMillisecondsElapsed() const;
    double getSecondsElapsed() const { return getMillisecondsElapsed() * 0.001; }

private:
    double _finalTimeInSeconds = 0;
    std::int64_t _initTimeInMilliseconds = 0;
    bool _hasBegun = false;
};

/// A clock timer that calls back on every frame on which it is complete.
class ClockTimerWithCallback : public Object, public ClockTimer {
public:
    ClockTimerWithCallback(double seconds, Invoker<void()> callback);

private:
    Invoker<void()> _callback;
};

/// Counts down in whole frames. What it overshoots is carried into the next interval.
class FrameTimer : public SoundEventTimer {
public:
    explicit FrameTimer(double seconds) : _totalTime(seconds) {}

    void begin() override;
    bool isComplete() const override;
    void addTime(double seconds) override { _totalTime += seconds; }

private:
    double _totalTime = 0;
    std::int64_t _firstStep = 0;
    bool _hasBegun = false;
};

std::unique_ptr<SoundEventTimer> makeSoundEventTimer(double seconds, bool bindToClock);

} // namespace quillory
