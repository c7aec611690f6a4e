#include "sound/audio_buffer.h"

#include "sound/audio_playback.h"

#include <algorithm>

namespace quillory {

AudioBuffer::AudioBuffer(AudioSamples samples) : _samples(std::move(samples)) {
    // Copied now, so that no frame of the scene has to pay for it.
    if (AudioOutput* output = AudioPlayback::output()) clipOn(*output);
}

Ref<AudioBuffer> AudioBuffer::slice(int offset, int count) const {
    const int length = static_cast<int>(_samples.frames.size());
    offset = std::clamp(offset, 0, length);
    const auto first = _samples.frames.begin() + offset;
    return make<AudioBuffer>(
        AudioSamples{{first, first + std::clamp(count, 0, length - offset)}, _samples.rate});
}

const Ref<AudioClip>& AudioBuffer::clipOn(AudioOutput& output) {
    if (!_clip || !_clip->isOn(output)) _clip = make<AudioClip>(output, _samples);
    return _clip;
}

} // namespace quillory
