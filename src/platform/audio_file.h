#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct sf_private_tag;

namespace quillory {

/// A run of frames in a sound file.
struct AudioExcerpt {
    std::string path;
    int rate = 0;
    int firstFrame = 0;
    int frameCount = 0;
};

/// The whole of a file, going by its header; nothing when it cannot be read.
std::optional<AudioExcerpt> probeAudioFile(const std::string& path);

/// Decodes an excerpt to one channel, reusing the storage of `frames`. What cannot be read is left out.
void readAudio(const AudioExcerpt& excerpt, std::vector<std::int16_t>& frames);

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
