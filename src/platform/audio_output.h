#pragma once

#include "runtime/object.h"

#include <array>
#include <span>

namespace quillory {

class AudioOutput;

/// Samples that an output has taken in. It may outlive the output, and is then of no use.
class AudioClip {
public:
    AudioClip(AudioOutput& output, std::span<const std::int16_t> frames, int rate);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    bool isOn(const AudioOutput& output) const { return _output.get() == &output; }

private:
    friend class AudioOutput;

    Watch<AudioOutput> _output;
    unsigned _buffer = 0;
};

/// OpenAL, reduced to starting a clip at a pitch, setting its gain and stopping it. A limiter keeps the mix
/// from clipping. Only one may be open at a time.
class AudioOutput : public Object {
public:
    static constexpr int RATE = 44100;
    static constexpr int MAX_VOICES = 48;
    static constexpr double MAX_GAIN = 4;

    /// Null when the machine has no sound device.
    static std::unique_ptr<AudioOutput> openDevice();

    /// An output that mixes one channel on request, through `render`. Throws a std::runtime_error if it
    /// cannot.
    static std::unique_ptr<AudioOutput> openLoopback();

    ~AudioOutput() override;

    /// Answers the voice, of which at most MAX_VOICES may be unstopped.
    int start(Ref<AudioClip> clip, double pitch, double gain);
    void setGain(int voice, double gain);

    /// The voice is faded out rather than cut off, which would click.
    void stop(int voice);

    /// Once a step: frees the voices that have faded out.
    void step();

    void setPaused(bool paused);
    void render(std::span<float> frames);

private:
    struct Device;

    struct Voice {
        unsigned source = 0;
        Ref<AudioClip> clip;
        bool isStopped = true;
        int stepsToFree = 0;
    };

    explicit AudioOutput(std::unique_ptr<Device> device);
    static void free(Voice& voice);

    std::unique_ptr<Device> _device;

    /// Twice as many as may play, to leave room for those that are fading out.
    std::array<Voice, 2 * MAX_VOICES> _voices;
};

} // namespace quillory
