/*
 * Makes textures from decoded pixels, from a bare size or from PVRTC data, and sets how they are
 * sampled. The constructor that takes a size leaves the new texture bound, and the uploads that
 * follow write to whichever is bound, so nothing may bind another in between.
 */
#include "render/gl/texture_2d.h"

#include "platform/files.h"
#include "render/pvr_texture.h"
#include "runtime/numbers.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <stdexcept>

namespace quillory {
namespace {

// The channels serve as internal format and as pixel format, because OpenGL ES 2 wants the two to
// match.
struct Layout {
    GLenum channels = GL_RGBA;
    GLenum type = GL_UNSIGNED_BYTE;
};

Layout layoutOf(PixelFormat format) {
    switch (format) {
    case PixelFormat::RGBA8888: return {GL_RGBA, GL_UNSIGNED_BYTE};
    case PixelFormat::RGB565: return {GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
    case PixelFormat::A8: return {GL_ALPHA, GL_UNSIGNED_BYTE};
    case PixelFormat::RGBA4444: return {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4};
    case PixelFormat::RGB5A1: return {GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1};
    }
    throw std::invalid_argument("Invalid pixel format");
}

} // namespace

Texture2D::Texture2D(int width, int height) : _width(width), _height(height) {
    setAntiAliasTexParameters();
    // Without clamping, OpenGL ES 2 can't sample a texture whose sides are not powers of two, as a
    // stage-sized one may be.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture2D::Texture2D(const TexturePixels& pixels) : Texture2D(pixels.width, pixels.height) {
    // The share of the texture that the content fills: 300 pixels in a width of 512 give about
    // 0.586.
    _maxS = ratio(pixels.contentWidth, _width);
    _maxT = ratio(pixels.contentHeight, _height);
    const auto [channels, type] = layoutOf(pixels.format);
    // Rows are packed without padding. An A8 row of 5 pixels is 5 bytes, but the default alignment
    // of 4 would step 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(channels), _width, _height, 0, channels, type,
                 pixels.bytes.empty() ? nullptr : pixels.bytes.data());
}

Texture2D Texture2D::blank(int width, int height) {
    return Texture2D({PixelFormat::RGBA8888, width, height, width, height});
}

std::optional<Texture2D> Texture2D::fromCompressed(const PVRTexture& compressed) {
    if (!extensionSupported("GL_IMG_texture_compression_pvrtc")) return std::nullopt;
    const GLenum format = compressed.bitsPerPixel == 2 ? GL_COMPRESSED_RGBA_PVRTC_2BPPV1_IMG
                                                       : GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG;
    Texture2D texture(compressed.width, compressed.height);
    // A filter that reads mipmaps needs the levels to be there, so a single level keeps the
    // constructor's filters.
    if (compressed.levels.size() > 1) texture.setFilters(GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR);

    int level = 0;
    for (const std::string_view data : compressed.levels) {
        // A side stops at 1 while the other still halves: 64 by 16 at level 5 is 2 by 1, not 2 by
        // 0.
        glCompressedTexImage2D(GL_TEXTURE_2D, level, format, std::max(compressed.width >> level, 1),
                               std::max(compressed.height >> level, 1), 0, static_cast<GLsizei>(data.size()),
                               data.data());
        if (glGetError() != GL_NO_ERROR) return std::nullopt;
        ++level;
    }
    return texture;
}

std::optional<Texture2D> Texture2D::fromPVRTCFile(const std::string& name) {
    const std::string bytes = readFile(bundlePath(name + ".pvr2")).value_or("");
    const std::optional<PVRTexture> compressed = PVRTexture::unpackPVRData(bytes);
    return compressed ? fromCompressed(*compressed) : std::nullopt;
}

// Leaves the framebuffer bound, as readPixels needs for reading the copy back.
void Texture2D::attachTo(GLuint framebuffer) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _name, 0);
}

void Texture2D::setMipMapTexParameters() {
    // Also binds this texture, which glGenerateMipmap then works on.
    setFilters(GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR);
    glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture2D::setFilters(GLint minifying, GLint magnifying) {
    bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifying);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnifying);
}

} // namespace quillory
