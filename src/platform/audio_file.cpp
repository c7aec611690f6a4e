#include "platform/audio_file.h"

#include <sndfile.hh>

#include <numeric>
#include <stdexcept>

namespace quillory {
namespace {

void reduceToMono(std::vector<std::int16_t>& samples, int channels) {
    const std::size_t frames = samples.size() / channels;
    for (std::size_t i = 0; i < frames; ++i) {
        const std::int16_t* frame = &samples[i * channels];
        samples[i] = static_cast<std::int16_t>(std::accumulate(frame, frame + channels, 0) / channels);
    }
    samples.resize(frames);
}

} // namespace

std::optional<AudioSamples> readAudioFile(const std::string& path) {
    SndfileHandle file(path);
    if (file.error()) return std::nullopt;

    AudioSamples samples{std::vector<std::int16_t>(file.frames() * file.channels()), file.samplerate()};
    samples.frames.resize(file.readf(samples.frames.data(), file.frames()) * file.channels());
    if (file.channels() > 1) reduceToMono(samples.frames, file.channels());
    return samples;
}

WavWriter::WavWriter(const std::string& path, int rate) : _path(path) {
    SF_INFO format{.samplerate = rate, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    _file = sf_open(path.c_str(), SFM_WRITE, &format);
    if (!_file) throw std::runtime_error(path + ": " + sf_strerror(nullptr));
    sf_command(_file, SFC_SET_CLIPPING, nullptr, SF_TRUE);

    // The file is whole after every write, however the run ends.
    sf_command(_file, SFC_SET_UPDATE_HEADER_AUTO, nullptr, SF_TRUE);
}

WavWriter::~WavWriter() {
    sf_close(_file);
}

void WavWriter::write(std::span<const float> frames) {
    if (sf_writef_float(_file, frames.data(), std::ssize(frames)) != std::ssize(frames))
        throw std::runtime_error(_path + ": " + sf_strerror(_file));
}

} // namespace quillory
