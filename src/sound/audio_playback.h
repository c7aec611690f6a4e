#pragma once

#include "runtime/invoker.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace quillory {

class AudioBuffer;
class AudioChannel;
class AudioOutput;

/// The floor of the sound engine: it loads buffers, runs fades and stop timers on the step clock, and gives
/// channels their voices. With no output open everything runs just the same, unheard.
class AudioPlayback {
public:
    /// False when the machine has no sound device.
    static bool openDevice();

    /// Plays through a device that was opened elsewhere, in place of none: the program opens one on another
    /// thread while it builds its first picture. The buffers loaded meanwhile are then decoded for it as they
    /// would have been had it been open, and what was asked to play starts. False when there is none.
    static bool useDevice(std::unique_ptr<AudioOutput> output);

    /// Mixes a step's worth of sound at each pump instead of playing it, and writes it to a WAV file if a
    /// path is given. Throws a std::runtime_error when it cannot.
    static void openLoopback(const std::string& wavPath = {});

    /// Silences everything, drops the timers and finishes the WAV file.
    static void close();

    /// Holds the device while the step clock stands still.
    static void setPaused(bool paused);

    /// Once at the end of every step.
    static void pump();

    /// What the loopback mixed at the last pump.
    static std::span<const float> lastMix();

    /// Whether no channel is playing and no timer is waiting.
    static bool isIdle();

    /// Null, and reported missing, when the bundle has no sounds/NAME.caf. Those who load one name share one
    /// buffer.
    /// So that changing module stays quick, the buffers are decoded one at each pump, or when they first
    /// play.
    static Ref<AudioBuffer> loadBuffer(std::string_view name);
    static void unloadEffect(std::string_view name);

    /// Calls back once the time has passed, whatever module is on stage then, and keeps `owned` until it has.
    static void schedule(double seconds, Invoker<void()> callback, Ref<Object> owned);

private:
    friend class AudioChannel;

    static AudioOutput* output();
    static void addChannel(AudioChannel& channel);
    static void startVoice(AudioChannel& channel);
    static bool makeRoomFor(const AudioChannel& channel);
};

} // namespace quillory
