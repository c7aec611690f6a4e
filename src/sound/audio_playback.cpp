/*
 * Drives all sound from one pump per step: due timers fire, fades advance, stopped channels drop
 * out, then gains and new sounds go to the output, which plays or mixes them. The shared state is
 * a single Playback. It only watches buffers and channels, whose owners decide how long they live,
 * whereas a timer keeps its owned object alive. With no output the pump ends after the fades, and
 * a parked buffer waits on its channel until an output is there.
 */
#include "sound/audio_playback.h"

#include "platform/files.h"
#include "runtime/hash.h"
#include "runtime/journal.h"
#include "runtime/snapshot.h"
#include "runtime/step_clock.h"
#include "sound/audio_buffer.h"
#include "sound/audio_channel.h"

namespace quillory {
namespace {

struct Timer {
    double dueStep = 0;
    Invoker<void()> callback;
    Ref<Object> owned;
};

struct Playback {
    Hash<std::weak_ptr<AudioBuffer>> buffers;
    Array<std::weak_ptr<AudioBuffer>> undecoded;
    Array<Watch<AudioChannel>> channels;
    Array<Timer> timers;
    std::unique_ptr<AudioOutput> output;
    std::unique_ptr<WavWriter> recording;
    Array<float> mix;
};

/// Never destroyed, because channels held by other statics come back here as they go.
Playback& playback = *new Playback;

void fireDueTimers() {
    Array<Timer>& timers = playback.timers;
    // The index moves on only past a timer that is still waiting, since a removal brings the next
    // one to the same place. The count is read afresh each time because callbacks may add or clear
    // timers.
    for (int i = 0; i < timers.count();) {
        if (static_cast<double>(StepClock::steps()) < timers[i].dueStep) {
            ++i;
            continue;
        }
        // Moved out first, so the callback can change the table freely and the owned object lives
        // until the callback has returned.
        const Timer due = std::move(timers[i]);
        timers.remove(i);
        due.callback();
    }
}

void decodeNextBuffer() {
    if (playback.undecoded.isEmpty()) return;
    // A buffer that has died since it was queued is simply dropped, and this pump decodes nothing.
    if (const Ref<AudioBuffer> buffer = playback.undecoded.pop().lock()) buffer->clipOn(*playback.output);
}

void mixOneStep() {
    playback.output->render(playback.mix);
    if (playback.recording) playback.recording->write(playback.mix);
}

} // namespace

bool AudioPlayback::openDevice() {
    close();
    return useDevice(AudioOutput::openDevice());
}

bool AudioPlayback::useDevice(std::unique_ptr<AudioOutput> output) {
    playback.output = std::move(output);
    if (!playback.output) return false;
    // Queues every living buffer, even one decoded before, because clipOn() makes a new clip when
    // the output has changed.
    for (const std::weak_ptr<AudioBuffer>& buffer : playback.buffers.getAllObjects())
        if (!buffer.expired()) playback.undecoded.push(buffer);
    return true;
}

void AudioPlayback::openLoopback(const std::string& wavPath) {
    close();
    playback.output = AudioOutput::openLoopback();
    // The array's size sets how much is mixed per pump, and its not being empty is what tells
    // pump() that this is a loopback.
    playback.mix = Array<float>::filled(AudioOutput::RATE / STEPS_PER_SECOND);
    if (!wavPath.empty()) playback.recording = std::make_unique<WavWriter>(wavPath, AudioOutput::RATE);
}

void AudioPlayback::close() {
    // Channels stop while the output still exists, as each has a voice to hand back to it.
    for (const Watch<AudioChannel>& channel : playback.channels)
        if (channel) channel->stop();
    playback.channels.clear();
    playback.timers.clear();
    playback.mix.clear();
    playback.recording = nullptr;
    playback.output = nullptr;
}

void AudioPlayback::setPaused(bool paused) {
    if (playback.output) playback.output->setPaused(paused);
}

void AudioPlayback::pump() {
    // Timers go first, so a sound whose time is up stops before its fade is stepped again.
    fireDueTimers();
    // A fade's callback may play a channel and so change the list, hence the snapshot.
    for (const Watch<AudioChannel>& channel : Snapshot(playback.channels))
        if (channel) channel->stepFade();
    // From here on every entry is alive and playing, which lets the loops below dereference
    // without a check.
    playback.channels.removeIf([](const auto& channel) { return !channel || !channel->_isPlaying; });
    if (!playback.output) return;

    for (const Watch<AudioChannel>& channel : playback.channels) {
        if (channel->hasVoice()) playback.output->setGain(channel->_voice, channel->_volume);
        if (channel->_bufferToStart) startVoice(*channel);
    }
    decodeNextBuffer();
    playback.output->step();
    if (!playback.mix.isEmpty()) mixOneStep();
}

void AudioPlayback::startVoice(AudioChannel& channel) {
    // The buffer is taken before room is sought, so a sound that is turned away is not tried again
    // at the next pump. Its channel still counts as playing and runs its fades unheard.
    const Ref<AudioBuffer> buffer = std::exchange(channel._bufferToStart, nullptr);
    if (!makeRoomFor(channel)) return;
    channel._voice = output()->start(buffer->clipOn(*output()), channel._pitch, channel._volume);
}

/// When every voice is taken, the quietest sound goes unheard, be it the newcomer.
bool AudioPlayback::makeRoomFor(const AudioChannel& channel) {
    int voicesInUse = 0;
    AudioChannel* quietest = nullptr;
    for (const Watch<AudioChannel>& other : playback.channels) {
        if (!other->hasVoice()) continue;
        ++voicesInUse;
        if (!quietest || other->_volume < quietest->_volume) quietest = other.get();
    }
    if (voicesInUse < AudioOutput::MAX_VOICES) return true;
    // With the quietest voice at 0.2, a newcomer at 0.1 is refused, while one at 0.2 takes the
    // voice over.
    if (channel._volume < quietest->_volume) return false;
    quietest->releaseVoice();
    return true;
}

std::span<const float> AudioPlayback::lastMix() {
    return playback.mix;
}

bool AudioPlayback::isIdle() {
    return playback.channels.isEmpty() && playback.timers.isEmpty();
}

Ref<AudioBuffer> AudioPlayback::loadBuffer(std::string_view name) {
    if (Ref<AudioBuffer> shared = playback.buffers.getObject(name).lock()) return shared;
    std::optional<AudioExcerpt> file = probeAudioFile(bundlePath("sounds/" + std::string(name) + ".caf"));
    if (!file) {
        reportMissing("sound file", name);
        return nullptr;
    }
    Ref<AudioBuffer> buffer = make<AudioBuffer>(std::move(*file));
    // Replaces an expired entry of the same name, if there is one.
    playback.buffers.setObject(name, buffer);
    if (playback.output) playback.undecoded.push(buffer);
    return buffer;
}

void AudioPlayback::unloadEffect(std::string_view name) {
    // Only the name is forgotten: holders keep their buffer, and the next load makes a separate
    // one.
    playback.buffers.removeObjectByKey(name);
}

void AudioPlayback::schedule(double seconds, Invoker<void()> callback, Ref<Object> owned) {
    // Half a second asked for at step 100 falls due at step 130.
    const double dueStep = static_cast<double>(StepClock::steps()) + seconds * STEPS_PER_SECOND;
    playback.timers.push({dueStep, std::move(callback), std::move(owned)});
}

AudioOutput* AudioPlayback::output() {
    return playback.output.get();
}

void AudioPlayback::addChannel(AudioChannel& channel) {
    // A replayed channel must not be listed twice, or its fade would be stepped twice in a pump.
    playback.channels.removeIf([&channel](const auto& other) { return other.get() == &channel; });
    playback.channels.push(&channel);
}

} // namespace quillory
