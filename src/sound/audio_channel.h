#pragma once

#include "runtime/invoker.h"

#include <cstdint>

namespace quillory {

class AudioBuffer;

/// Plays one buffer at a time. Its volume and fades run the same whether or not it has a voice to be heard
/// by. It reaches the output at the next pump, so a sound starts at the volume it was given during the step.
class AudioChannel : public Object {
public:
    ~AudioChannel() override { stop(); }

    /// Starts at volume 0. No buffer plays as silence.
    void play(Ref<AudioBuffer> buffer, double pitch);

    /// Also ends a fade, without its callback.
    void stop();

    void setVolume(double volume);

    /// A fade of no length completes at the next pump.
    void fadeTo(double volume, double seconds, Invoker<void()> onComplete);
    void stopFade() { _fade = {}; }

private:
    friend class AudioPlayback;

    struct Fade {
        bool isRunning = false;
        double from = 0;
        double to = 0;
        std::int64_t firstStep = 0;
        double steps = 0;
        Invoker<void()> onComplete;
    };

    static constexpr int NO_VOICE = -1;

    void stepFade();
    bool hasVoice() const { return _voice != NO_VOICE; }
    void releaseVoice();

    Ref<AudioBuffer> _bufferToStart;
    double _pitch = 1;
    double _volume = 0;
    Fade _fade;
    int _voice = NO_VOICE;
    bool _isPlaying = false;
};

} // namespace quillory
