#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct sf_private_tag;

namespace quillory {

/// One channel of sound.
struct AudioSamples {
    std::vector<std::int16_t> frames;
    int rate = 44100;
};

/// The file's sound reduced to one channel; nothing when it cannot be read.
std::optional<AudioSamples> readAudioFile(const std::string& path);

/// Writes one channel of sound as it comes. Throws a std::runtime_error when the file cannot be written.
class WavWriter {
public:
    WavWriter(const std::string& path, int rate);
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;
    ~WavWriter();

    void write(std::span<const float> frames);

private:
    std::string _path;
    sf_private_tag* _file = nullptr;
};

} // namespace quillory
