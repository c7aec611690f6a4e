#pragma once

#include "platform/audio_file.h"
#include "platform/audio_output.h"

namespace quillory {

/// A sound file, or part of one. Its length is known at once, but only an output needs its samples.
class AudioBuffer {
public:
    explicit AudioBuffer(AudioExcerpt excerpt) : _excerpt(std::move(excerpt)) {}

    /// In seconds.
    float duration() const { return static_cast<float>(_excerpt.frameCount) / _excerpt.rate; }

    /// The part that lies within this buffer.
    Ref<AudioBuffer> slice(int offset, int count) const;

    /// The output's copy of the samples, which are decoded the first time it is asked for.
    const Ref<AudioClip>& clipOn(AudioOutput& output);

private:
    AudioExcerpt _excerpt;
    Ref<AudioClip> _clip;
};

} // namespace quillory
