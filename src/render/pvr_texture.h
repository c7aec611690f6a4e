#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace quillory {

/// A compressed texture in a PVR version 2 container. It points into the bytes that it was unpacked from.
struct PVRTexture {
    /// Nothing for another kind of file, another pixel type, or a file that is cut short.
    static std::optional<PVRTexture> unpackPVRData(std::string_view bytes);

    int width = 0;
    int height = 0;
    int bitsPerPixel = 4; ///< 2 or 4.
    bool hasAlpha = false;
    std::vector<std::string_view> levels; ///< The mipmaps, largest first.
};

} // namespace quillory
