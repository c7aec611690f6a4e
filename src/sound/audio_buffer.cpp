/*
 * Describes a range of frames in a sound file and decodes it on demand, keeping the clip until a
 * different output asks.
 */
#include "sound/audio_buffer.h"

#include <algorithm>

namespace quillory {

Ref<AudioBuffer> AudioBuffer::slice(int offset, int count) const {
    offset = std::clamp(offset, 0, _excerpt.frameCount);
    AudioExcerpt part = _excerpt;
    part.firstFrame += offset;
    // Uses the clamped offset: of 100 frames, a slice of 50 from 80 keeps 20.
    part.frameCount = std::clamp(count, 0, _excerpt.frameCount - offset);
    return make<AudioBuffer>(std::move(part));
}

const Ref<AudioClip>& AudioBuffer::clipOn(AudioOutput& output) {
    if (_clip && _clip->isOn(output)) return _clip;
    static std::vector<std::int16_t> frames;
    readAudio(_excerpt, frames);
    return _clip = make<AudioClip>(output, frames, _excerpt.rate);
}

} // namespace quillory
