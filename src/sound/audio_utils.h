#pragma once

#include <cmath>
#include <string_view>

namespace quillory {

namespace AudioUtils {

inline constexpr double LOOP_OVERLAP_TIME_IN_SECONDS = 1;
inline constexpr double MP3_CLIP_FROM_START_TIME = 0.05;
inline constexpr double DECIBELS_PER_DECADE = 20;

inline double decibelsToFactor(double decibels) {
    return std::pow(10.0, decibels / DECIBELS_PER_DECADE);
}

inline double factorToDecibels(double factor) {
    return DECIBELS_PER_DECADE * std::log10(factor);
}

/// The name by which a model's path is found in the bundle: "folder/knock.old.wav" is "knock".
constexpr std::string_view resourceName(std::string_view path) {
    path.remove_prefix(path.rfind('/') + 1);
    return path.substr(0, path.find('.'));
}

} // namespace AudioUtils

/// The format of a stream of samples.
struct AudioDescriptor {
    static constexpr int RATE_44100 = 44100;
    static constexpr int CHANNELS_MONO = 1;
    static constexpr int CHANNELS_STEREO = 2;

    int rate = RATE_44100;
    int channels = CHANNELS_STEREO;

    bool operator==(const AudioDescriptor&) const = default;
};

} // namespace quillory
