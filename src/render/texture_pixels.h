#pragma once

#include "platform/image.h"

namespace quillory {

enum class PixelFormat { RGBA8888 = 1, RGB565, A8, RGBA4444, RGB5A1 };

/// A picture as the driver wants it: premultiplied, in the top left of a buffer whose sides are powers of
/// two.
struct TexturePixels {
    /// Throws std::invalid_argument for a format that is none of the five.
    static TexturePixels fromImage(Image image, PixelFormat format);

    /// Nothing for a file that is no picture. Any thread may call it.
    static std::optional<TexturePixels> fromFile(const std::string& path, PixelFormat format);

    PixelFormat format = PixelFormat::RGBA8888;
    int width = 0;
    int height = 0;
    int contentWidth = 0;
    int contentHeight = 0;
    std::vector<std::uint8_t> bytes; ///< Empty for a texture that is only drawn into.
};

} // namespace quillory
