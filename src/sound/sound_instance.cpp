/*
 * Runs the life of one playing sound: an optional start delay, the launch, a timer for the
 * duration, and completion. play() registers the instance with its model, and onComplete() ends it
 * and tells the callbacks, while cleanup() takes it off the model's list as a separate step.
 */
#include "sound/sound_instance.h"

#include "runtime/delayed_event.h"
#include "runtime/numbers.h"
#include "sound/sound_model.h"

namespace quillory {

SoundInstance::SoundInstance(SoundModel* model, double duration, double gain, double delay)
    : _modelListener(model), _duration(duration), _instanceGain(gain) {
    if (delay > 0) setDelayInSeconds(delay, true);
}

void SoundInstance::setDelayInSeconds(double delay, bool bindToClock) {
    _delayTimer = makeSoundEventTimer(delay, bindToClock);
    _delayTimer->begin();
}

void SoundInstance::play() {
    _playTimer.begin();
    if (!_modelListener || !_modelListener->pathValid()) return onComplete();
    _modelListener->onInstanceLaunch(refTo(*this));
    setCompletionTimer();
}

void SoundInstance::addCompletionCallback(Callback callback) {
    if (_isCompleteFired) return callback(*this);
    _onCompleteCallbacks.push(std::move(callback));
}

double SoundInstance::getProgress() const {
    return _isCompleteFired || _duration == 0 ? 1 : clampToUnit(secondsElapsed() / _duration);
}

void SoundInstance::cleanup() {
    if (_modelListener) _modelListener->onInstanceComplete(refTo(*this));
}

void SoundInstance::setCompletionTimer() {
    _completionTimer = make<DelayedTimeEvent>(bind(&SoundInstance::onComplete), _duration);
}

void SoundInstance::onComplete() {
    // The flag is set before the callbacks run, so a callback that ends the instance again is
    // ignored, and one that adds another callback has it called at once. A callback may also drop
    // the last outside reference, which keepAlive covers.
    if (std::exchange(_isCompleteFired, true)) return;
    const Ref<SoundInstance> keepAlive = refTo(*this);
    if (const auto timer = std::exchange(_completionTimer, nullptr)) timer->cancel();
    for (const Callback& callback : std::exchange(_onCompleteCallbacks, {}))
        callback(*this);
}

} // namespace quillory
