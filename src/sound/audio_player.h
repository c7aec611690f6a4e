#pragma once

#include "sound/audio_channel.h"
#include "sound/sound_source.h"
#include "sound/sound_timers.h"

namespace quillory {

/// Plays one source on a channel, following its envelope with a chain of fades. Its stop timer keeps it alive
/// until the sound's time is up.
class AudioPlayer : public Object {
public:
    /// How often, in seconds, a rolling envelope is sampled.
    static constexpr double GAIN_UPDATE_RATE = 0.1;

    void play(SoundSourceWrapper source, double gain = 1, double pitch = 1);

    /// Falls silent and tells the listener, once.
    void stop();
    void stopChannel() { _channel.stop(); }
    void stopFade() { _channel.stopFade(); }
    void addCompleteListener(Invoker<void()> listener) { _onComplete = std::move(listener); }

    /// Seconds since it started.
    double position() const { return _timer.getSecondsElapsed(); }

    /// The last two gains taken from a rolling envelope; -1 until there are that many.
    double lastSampledGain() const { return _lastGain; }
    double previousSampledGain() const { return _prevGain; }

private:
    void updateGain();
    void plotGain();

    SoundSourceWrapper _source;
    AudioChannel _channel;
    ClockTimer _timer;
    Invoker<void()> _onComplete;
    Invoker<void()> _nextFade;
    double _gainMod = 1;
    double _durationFactor = 1;
    double _lastGain = -1;
    double _prevGain = -1;
    int _plotIndex = 0;
};

/// A hold on a playing sound, by which it can be silenced early.
class SoundTracker {
public:
    SoundTracker() = default;
    explicit SoundTracker(const Ref<AudioPlayer>& player) : _player(player) {}

    /// The player's listener is not told until the sound would have ended.
    void kill() {
        if (_player) _player->stopChannel();
    }

private:
    Watch<AudioPlayer> _player;
};

/// Plays all the discrete instances of one model, each with a player of its own, at the pitch set last.
class NativeSoundWrapper {
public:
    explicit NativeSoundWrapper(SoundSourceWrapper source) : _soundSource(std::move(source)) {}

    /// A sound of no length calls the listener at once.
    SoundTracker play(double gain, Invoker<void()> listener);

    double getDuration() const { return _soundSource.duration() / _pitch; }
    void overridePitch(double pitch) { _pitch = pitch; }
    void killFades();

private:
    SoundSourceWrapper _soundSource;
    double _pitch = 1;
    Watch<AudioPlayer> _latestPlayer;
};

} // namespace quillory
