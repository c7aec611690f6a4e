/*
 * Cuts a loaded sound down to the part that plays, and works out the gain at a position in it. The
 * wrapper trims first and reads the length afterwards, so its duration is that of the trimmed
 * part.
 */
#include "sound/sound_source.h"

#include "runtime/numbers.h"
#include "sound/audio_buffer.h"
#include "sound/audio_utils.h"

namespace quillory {

Sound::Sound(Ref<AudioBuffer> buffer)
    : _sourceBuffer(buffer), _finalBuffer(buffer), _length(buffer ? buffer->duration() : 0) {}

void Sound::trimBuffer(double start, double end) {
    if (!_sourceBuffer) return;
    const float frames = _sourceBuffer->duration() * AudioDescriptor::RATE_44100;
    // Slicing takes a first frame and a frame count: of 1000 frames, 0.25 to 0.75 takes 500 from
    // frame 250. It cuts the source buffer, so repeated trims do not add up.
    _finalBuffer = _sourceBuffer->slice(truncateToInt(frames * start), truncateToInt((end - start) * frames));
    _length = _finalBuffer->duration();
}

SoundSourceWrapper::SoundSourceWrapper(Ref<Sound> sound, double start, double end)
    : _sound(std::move(sound)) {
    constexpr double NEGLIGIBLE_TRIM = 0.0001;
    if (start > NEGLIGIBLE_TRIM || end < 1 - NEGLIGIBLE_TRIM) _sound->trimBuffer(start, end);
    _actualDuration = _sound->length();
}

double SoundSourceWrapper::getGainFactorAtPosition(double position) const {
    return _gainFactor * (_envelope ? _envelope->getGainFactorAtPosition(position) : 1);
}

} // namespace quillory
