/*
 * Reads sound files as 16-bit mono and writes 16-bit mono WAV files, both through libsndfile.
 * probeAudioFile describes a whole file in the form that readAudio takes. Failed reads give an
 * empty result, while failed writes throw.
 */
#include "platform/audio_file.h"

#include <sndfile.hh>

#include <numeric>
#include <stdexcept>

namespace quillory {
namespace {

// Works in place: frame i is written at index i, which is never beyond the samples still to be
// read. The sum is an int, so it does not overflow 16 bits; a stereo frame of 100 and -300 becomes
// -100.
void reduceToMono(std::vector<std::int16_t>& samples, int channels) {
    const std::size_t frames = samples.size() / channels;
    for (std::size_t i = 0; i < frames; ++i) {
        const std::int16_t* frame = &samples[i * channels];
        samples[i] = static_cast<std::int16_t>(std::accumulate(frame, frame + channels, 0) / channels);
    }
    samples.resize(frames);
}

} // namespace

std::optional<AudioExcerpt> probeAudioFile(const std::string& path) {
    const SndfileHandle file(path);
    if (file.error()) return std::nullopt;
    return AudioExcerpt{path, file.samplerate(), 0, static_cast<int>(file.frames())};
}

void readAudio(const AudioExcerpt& excerpt, std::vector<std::int16_t>& frames) {
    SndfileHandle file(excerpt.path);
    if (file.error() || file.seek(excerpt.firstFrame, SEEK_SET) < 0) return frames.clear();
    // Makes room for the whole request, then trims to the frames that were really read, which are
    // fewer when the file ends early.
    frames.resize(static_cast<std::size_t>(excerpt.frameCount) * file.channels());
    frames.resize(file.readf(frames.data(), excerpt.frameCount) * file.channels());
    if (file.channels() > 1) reduceToMono(frames, file.channels());
}

WavWriter::WavWriter(const std::string& path, int rate) : _path(path) {
    SF_INFO format{.samplerate = rate, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    _file = sf_open(path.c_str(), SFM_WRITE, &format);
    // There is no handle to ask, so the null argument fetches the error of the failed open.
    if (!_file) throw std::runtime_error(path + ": " + sf_strerror(nullptr));
    // Samples beyond full scale are held at the limit instead of wrapping round to the other sign.
    sf_command(_file, SFC_SET_CLIPPING, nullptr, SF_TRUE);

    // The file is whole after every write, however the run ends.
    sf_command(_file, SFC_SET_UPDATE_HEADER_AUTO, nullptr, SF_TRUE);
}

WavWriter::~WavWriter() {
    // The constructor throws when the open fails, so a writer that gets here has a handle.
    sf_close(_file);
}

void WavWriter::write(std::span<const float> frames) {
    if (sf_writef_float(_file, frames.data(), std::ssize(frames)) != std::ssize(frames))
        throw std::runtime_error(_path + ": " + sf_strerror(_file));
}

} // namespace quillory
