/*
 * Checks the header of a PVR container and cuts the data behind it into mipmap levels without
 * copying them. No level sizes are read from the file: each follows from the width, height and
 * bits per pixel. The levels must use up the stated data length exactly, or the whole file is
 * refused.
 */
#include "render/pvr_texture.h"

#include <algorithm>
#include <cstdint>

namespace quillory {
namespace {

// The places of the header's fields, in bytes.
constexpr std::size_t HEIGHT = 4;
constexpr std::size_t WIDTH = 8;
constexpr std::size_t FLAGS = 16;
constexpr std::size_t DATA_LENGTH = 20;
constexpr std::size_t ALPHA_MASK = 40;
constexpr std::size_t TAG = 44;
constexpr std::size_t HEADER_SIZE = 52;

constexpr std::uint32_t TYPE_2_BITS = 0x18;
constexpr std::uint32_t TYPE_4_BITS = 0x19;

// Works down from the highest byte, so bytes 34 12 00 00 give 0x1234 on any machine. The cast
// keeps a byte above 0x7F from spreading its sign bit.
std::uint32_t littleEndianAt(std::string_view bytes, std::size_t place) {
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;)
        value = value << 8 | static_cast<std::uint8_t>(bytes[place + i]);
    return value;
}

// At 4 bits a 64 by 64 level takes 8 * 16 * 16 = 2048 bytes. At least 2 by 2 blocks are stored, so
// a 1 by 1 level still takes 32.
std::size_t levelSize(int width, int height, int bitsPerPixel) {
    constexpr std::size_t BLOCK_BYTES = 8;
    const int blockWidth = bitsPerPixel == 2 ? 8 : 4;
    return BLOCK_BYTES * std::max(width / blockWidth, 2) * std::max(height / 4, 2);
}

} // namespace

std::optional<PVRTexture> PVRTexture::unpackPVRData(std::string_view bytes) {
    if (bytes.size() < HEADER_SIZE || bytes.substr(TAG, 4) != "PVR!") return std::nullopt;
    const std::uint32_t type = littleEndianAt(bytes, FLAGS) & 0xFF;
    const std::size_t length = littleEndianAt(bytes, DATA_LENGTH);
    if (type != TYPE_2_BITS && type != TYPE_4_BITS) return std::nullopt;
    // The size check above keeps this subtraction from wrapping below zero.
    if (length == 0 || length > bytes.size() - HEADER_SIZE) return std::nullopt;

    PVRTexture texture{.width = static_cast<int>(littleEndianAt(bytes, WIDTH)),
                       .height = static_cast<int>(littleEndianAt(bytes, HEIGHT)),
                       .bitsPerPixel = type == TYPE_2_BITS ? 2 : 4,
                       .hasAlpha = littleEndianAt(bytes, ALPHA_MASK) != 0};
    // A side too large for an int has turned negative in the cast, and is refused here too.
    if (texture.width <= 0 || texture.height <= 0) return std::nullopt;

    std::string_view data = bytes.substr(HEADER_SIZE, length);
    // Halving may bring a side to 0, but levelSize stays at 32 or more, so each pass shortens the
    // data and the loop ends.
    for (int width = texture.width, height = texture.height; !data.empty(); width /= 2, height /= 2) {
        const std::size_t size = levelSize(width, height, texture.bitsPerPixel);
        if (size > data.size()) return std::nullopt;
        texture.levels.push_back(data.substr(0, size));
        data.remove_prefix(size);
    }
    return texture;
}

} // namespace quillory
