/*
 * Turns PNG or JPEG bytes into pixels and pixels into PNG files, with stb doing the coding.
 * Decoding copies stb's buffer into the image's own vector. Encoding gathers the whole file in
 * memory first, so a failed encoding leaves the file on disk untouched.
 */
#include "platform/image.h"

#include "platform/files.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <mutex>

namespace quillory {

Image Image::filled(int width, int height, int color) {
    Image image{width, height};
    // The offset of the row just past the last is the size in bytes: 3 by 2 pixels need (2 * 3 +
    // 0) * 4 = 24.
    image.pixels.resize(image.offsetOf(0, height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setColor(x, y, color);
    return image;
}

void Image::setColor(int x, int y, int color) {
    std::uint8_t* pixel = at(x, y);
    // 0x336699 is stored as 0x33, 0x66, 0x99; the mask drops whatever lies above the lowest 24
    // bits.
    pixel[0] = color >> 16 & 0xFF;
    pixel[1] = color >> 8 & 0xFF;
    pixel[2] = color & 0xFF;
    pixel[3] = 0xFF;
}

std::optional<Image> decodeImage(std::string_view bytes) {
    Image image;
    // Asking for four channels makes stb convert other layouts, and a source without alpha comes
    // out opaque.
    stbi_uc* decoded =
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                              &image.width, &image.height, nullptr, Image::CHANNELS);
    if (!decoded) return std::nullopt;
    image.pixels.assign(decoded, decoded + image.offsetOf(0, image.height));
    stbi_image_free(decoded);
    return image;
}

std::optional<Image> readImage(const std::string& path) {
    const std::optional<std::string> bytes = readFile(path);
    return bytes ? decodeImage(*bytes) : std::nullopt;
}

bool writePng(const std::string& path, const Image& image, PngRows rows) {
    constexpr int NO_FILTER = 0;
    constexpr int BEST_FILTER_EACH_ROW = -1;
    std::string bytes;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    bool isEncoded = false;
    {
        // The encoder takes its choice of filter from a global.
        static std::mutex encoding;
        // Held through the encoding, not just the assignment, so that no other call changes the
        // filter midway. The file is written after the lock is released.
        const std::scoped_lock lock(encoding);
        stbi_write_force_png_filter = rows == PngRows::plain ? NO_FILTER : BEST_FILTER_EACH_ROW;
        isEncoded = stbi_write_png_to_func(append, &bytes, image.width, image.height, Image::CHANNELS,
                                           image.pixels.data(), 0) != 0;
    }
    return isEncoded && writeFile(path, bytes);
}

} // namespace quillory
