/*
 * Turns a decoded RGBA image into the bytes of a texture. Alpha is multiplied in first, while each
 * channel still has its 8 bits; then the image is padded to powers of two, and last each pixel is
 * packed into the wanted format. The size before padding is kept beside the padded one, so the
 * picture can still be found inside its buffer.
 */
#include "render/texture_pixels.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace quillory {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Adding 127 rounds to the nearest value: a channel of 201 at alpha 128 gives (25728 + 127) / 255
// = 101, where plain division would give 100.
void premultiply(Bytes& rgba) {
    for (std::size_t pixel = 0; pixel < rgba.size(); pixel += Image::CHANNELS) {
        const int alpha = rgba[pixel + 3];
        if (alpha == 255) continue;
        if (alpha == 0) {
            // Most of an atlas page is clear.
            std::fill_n(&rgba[pixel], 3, 0);
            continue;
        }
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel)
            rgba[channel] = static_cast<std::uint8_t>((rgba[channel] * alpha + 127) / 255);
    }
}

Image padToPowersOfTwo(Image image) {
    // A side of 100 becomes 128, and a side of 64 stays as it is.
    const auto roundUp = [](int side) {
        return static_cast<int>(std::bit_ceil(static_cast<unsigned>(side)));
    };
    Image padded{roundUp(image.width), roundUp(image.height)};
    if (padded.width == image.width && padded.height == image.height) return image;
    // The offset of the row after the last is the length of the whole buffer. The new bytes are 0,
    // so the margin to the right and below is clear.
    padded.pixels.resize(padded.offsetOf(0, padded.height));
    for (int y = 0; y < image.height; ++y)
        std::copy_n(image.at(0, y), image.width * Image::CHANNELS, padded.at(0, y));
    return padded;
}

/// Keeps the top bits of each channel, red highest, in one Texel a pixel.
template <class Texel>
Bytes repack(const Bytes& rgba, std::array<int, Image::CHANNELS> bits) {
    Bytes packed(rgba.size() / Image::CHANNELS * sizeof(Texel));
    for (std::size_t pixel = 0; pixel * Image::CHANNELS < rgba.size(); ++pixel) {
        Texel texel = 0;
        // In 5, 6, 5, 0 the channels 255, 128, 0 become 31, 32, 0 and pack to 0xFC00. A channel
        // given 0 bits is shifted away whole and leaves the texel unchanged.
        for (int channel = 0; channel < Image::CHANNELS; ++channel)
            texel = static_cast<Texel>(texel << bits[channel] |
                                       rgba[pixel * Image::CHANNELS + channel] >> (8 - bits[channel]));
        // Copying the texel keeps the machine's own byte order, in which GL reads 16-bit pixels,
        // and asks no alignment of the byte buffer.
        std::memcpy(&packed[pixel * sizeof(Texel)], &texel, sizeof(Texel));
    }
    return packed;
}

Bytes convert(Bytes rgba, PixelFormat format) {
    switch (format) {
    case PixelFormat::RGBA8888: return rgba;
    case PixelFormat::RGB565: return repack<std::uint16_t>(rgba, {5, 6, 5, 0});
    case PixelFormat::A8: return repack<std::uint8_t>(rgba, {0, 0, 0, 8});
    case PixelFormat::RGBA4444: return repack<std::uint16_t>(rgba, {4, 4, 4, 4});
    case PixelFormat::RGB5A1: return repack<std::uint16_t>(rgba, {5, 5, 5, 1});
    }
    // Reached when a number outside the enum was cast to it.
    throw std::invalid_argument("Invalid pixel format");
}

} // namespace

TexturePixels TexturePixels::fromImage(Image image, PixelFormat format) {
    // The content size must be read now, because the image is moved from below.
    const int contentWidth = image.width;
    const int contentHeight = image.height;
    premultiply(image.pixels);
    Image padded = padToPowersOfTwo(std::move(image));
    return {format,       padded.width,  padded.height,
            contentWidth, contentHeight, convert(std::move(padded.pixels), format)};
}

std::optional<TexturePixels> TexturePixels::fromFile(const std::string& path, PixelFormat format) {
    std::optional<Image> image = readImage(path);
    if (!image) return std::nullopt;
    return fromImage(std::move(*image), format);
}

} // namespace quillory
