#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillory {

/// A picture in memory: rows from the top, four bytes a pixel (red, green, blue, alpha), not premultiplied.
struct Image {
    static constexpr int CHANNELS = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// An opaque picture of one colour.
    static Image filled(int width, int height, int color);

    std::uint8_t* at(int x, int y) { return &pixels[offsetOf(x, y)]; }
    const std::uint8_t* at(int x, int y) const { return &pixels[offsetOf(x, y)]; }

    /// As 0xRRGGBB.
    int colorAt(int x, int y) const { return at(x, y)[0] << 16 | at(x, y)[1] << 8 | at(x, y)[2]; }

    /// Makes the pixel opaque.
    void setColor(int x, int y, int color);

    std::size_t offsetOf(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * CHANNELS; }
};

/// Decodes the bytes of a PNG or JPEG file; nothing when they are not one.
std::optional<Image> decodeImage(std::string_view bytes);
std::optional<Image> readImage(const std::string& path);

/// How a PNG file stores its rows. Predicted from the row above or the pixel before, they suit pictures of
/// shading and photographs. A page of flat colours packs as small without, and reads two to three times
/// faster.
enum class PngRows { predicted, plain };

/// Makes the file's folder if need be.
[[nodiscard]] bool writePng(const std::string& path, const Image& image, PngRows rows = PngRows::predicted);

} // namespace quillory
