#pragma once

#include "platform/audio_file.h"
#include "platform/audio_output.h"

namespace quillory {

/// Decoded samples, ready to play.
class AudioBuffer {
public:
    explicit AudioBuffer(AudioSamples samples);

    /// In seconds.
    float duration() const { return static_cast<float>(_samples.frames.size()) / _samples.rate; }

    /// The part that lies within this buffer.
    Ref<AudioBuffer> slice(int offset, int count) const;

    /// The output's own copy of the samples.
    const Ref<AudioClip>& clipOn(AudioOutput& output);

private:
    AudioSamples _samples;
    Ref<AudioClip> _clip;
};

} // namespace quillory
