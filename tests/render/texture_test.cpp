/*
 * Checks byte for byte how an image is packed into texture formats, and how a PVR file is split
 * into levels or refused, with tiny inputs built by hand.
 */
#include "render/pvr_texture.h"
#include "render/texture_pixels.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(TexturePixels, ArePremultipliedPaddedAndPacked) {
    Image image = Image::filled(3, 1, 0xFF8000);
    image.at(0, 0)[3] = 128;
    image.at(2, 0)[3] = 0;
    const auto bytesIn = [&](PixelFormat format) { return TexturePixels::fromImage(image, format).bytes; };
    // Colour is multiplied by alpha, so green 128 at alpha 128 becomes 64, and the row of three
    // pixels is padded to four with zeros.
    EXPECT_EQ(bytesIn(PixelFormat::RGBA8888),
              (Bytes{128, 64, 0, 128, 255, 128, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(bytesIn(PixelFormat::A8), (Bytes{128, 255, 0, 0}));
    // Words are stored low byte first: 0x08, 0x84 is 0x8408, or red 8, green 4, blue 0, alpha 8.
    EXPECT_EQ(bytesIn(PixelFormat::RGBA4444), (Bytes{0x08, 0x84, 0x0F, 0xF8, 0, 0, 0, 0}));
    EXPECT_EQ(bytesIn(PixelFormat::RGB565), (Bytes{0x00, 0x82, 0x00, 0xFC, 0, 0, 0, 0}));
    EXPECT_THROW(bytesIn(PixelFormat{6}), std::invalid_argument);
}

TEST(PVRTexture, SplitsItsLevelsAndRefusesDamage) {
    // A header of 52 bytes, then levels of 128 and 32, 212 in all; cut to 200, the last level
    // lacks 12.
    std::string file(52 + 128 + 32, '\0');
    file[4] = file[8] = 16;
    file[16] = 0x19;
    file[20] = static_cast<char>(128 + 32);
    file.replace(44, 4, "PVR!");
    const auto texture = PVRTexture::unpackPVRData(file);
    ASSERT_TRUE(texture && texture->levels.size() == 2);
    EXPECT_EQ(texture->levels[1].size(), 32u);

    EXPECT_FALSE(PVRTexture::unpackPVRData(file.substr(0, 200)));
    for (const int damaged : {8, 16, 44}) {
        std::string copy = file;
        copy[damaged] = 127;
        EXPECT_FALSE(PVRTexture::unpackPVRData(copy)) << "byte " << damaged;
    }
}

} // namespace
} // namespace quillory
