#pragma once

#include "runtime/array.h"
#include "runtime/invoker.h"
#include "sound/sound_timers.h"

namespace quillory {

class DelayedTimeEvent;
class SoundModel;

/// One occurrence of a sound: pending while its start delay runs, then live, then complete for good.
/// Times are in seconds.
class SoundInstance : public Object {
public:
    using Callback = Invoker<void(SoundInstance&)>;

    void setDelayInSeconds(double delay, bool bindToClock);
    bool readyToLaunch() const { return !_delayTimer || _delayTimer->isComplete(); }

    virtual void play();
    virtual void stop() = 0;

    /// Called once, at completion; at once if that has already happened.
    void addCompletionCallback(Callback callback);
    bool isComplete() const { return _isCompleteFired; }

    /// 0 before it plays, and exactly 1 once it is complete.
    virtual double getProgress() const;
    virtual double getDuration() const { return _duration; }
    virtual bool isPlaying() const { return secondsElapsed() < _duration; }
    virtual double getSamplerPosition() const { return 0; }
    double secondsElapsed() const { return _playTimer.getSecondsElapsed(); }
    double getTimeLeft() const { return _duration - secondsElapsed(); }
    double getInstanceGain() const { return _instanceGain; }

    /// Null for a pattern, which plays many.
    SoundModel* getModel() const { return _modelListener.get(); }

    /// Makes the model forget this instance.
    void cleanup();

protected:
    SoundInstance(SoundModel* model, double duration, double gain, double delay);

    virtual void setCompletionTimer();
    void onComplete();

private:
    Watch<SoundModel> _modelListener;
    double _duration = 0;
    double _instanceGain = 1;
    ClockTimer _playTimer;
    std::unique_ptr<SoundEventTimer> _delayTimer;
    Ref<DelayedTimeEvent> _completionTimer;
    Array<Callback> _onCompleteCallbacks;
    bool _isCompleteFired = false;
};

using SoundInstances = Array<Ref<SoundInstance>>;

} // namespace quillory
