/*
 * Holds the state of one sound and leaves the timing to AudioPlayback. play() only parks the
 * buffer and registers the channel; the pump then steps the fade, passes on the volume and finds a
 * voice.
 */
#include "sound/audio_channel.h"

#include "platform/audio_output.h"
#include "runtime/numbers.h"
#include "runtime/step_clock.h"
#include "sound/audio_playback.h"

namespace quillory {
namespace {

/// Scenes work their signals out from speeds and stretches, so anything may arrive, NaN included.
double audibleVolume(double volume) {
    // NaN fails the comparison and so becomes silence.
    return volume > 0 ? std::min(volume, AudioOutput::MAX_GAIN) : 0;
}

} // namespace

void AudioChannel::play(Ref<AudioBuffer> buffer, double pitch) {
    stop();
    _bufferToStart = std::move(buffer);
    _pitch = pitch;
    _volume = 0;
    _isPlaying = true;
    AudioPlayback::addChannel(*this);
}

void AudioChannel::stop() {
    _isPlaying = false;
    _bufferToStart = nullptr;
    stopFade();
    releaseVoice();
}

void AudioChannel::setVolume(double volume) {
    _volume = audibleVolume(volume);
}

void AudioChannel::fadeTo(double volume, double seconds, Invoker<void()> onComplete) {
    // On a stopped channel the request is dropped, callback included.
    if (!_isPlaying) return;
    _fade = {.isRunning = true,
             .from = _volume,
             .to = audibleVolume(volume),
             .firstStep = StepClock::steps(),
             .steps = std::round(seconds * STEPS_PER_SECOND),
             .onComplete = std::move(onComplete)};
}

void AudioChannel::stepFade() {
    if (!_fade.isRunning) return;
    const double elapsed = static_cast<double>(StepClock::steps() - _fade.firstStep);
    // A fade of 0 steps fails this test at once, so it never divides by zero.
    if (elapsed < _fade.steps) return setVolume(blendNumbers(_fade.from, _fade.to, elapsed / _fade.steps));
    _volume = _fade.to;
    // The fade is cleared before its callback runs, because the callback may start the next fade,
    // which a later clearing would wipe out.
    std::exchange(_fade, {}).onComplete();
}

void AudioChannel::releaseVoice() {
    if (!hasVoice()) return;
    if (AudioOutput* output = AudioPlayback::output()) output->stop(_voice);
    _voice = NO_VOICE;
}

} // namespace quillory
