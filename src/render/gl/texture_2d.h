#pragma once

#include "render/gl/gl_context.h"
#include "render/texture_pixels.h"

#include <optional>

namespace quillory {

struct PVRTexture;

/// A texture of the current GL context. It is filtered linearly and clamped at its edges.
class Texture2D {
public:
    explicit Texture2D(const TexturePixels& pixels);

    /// An RGBA texture of any size, to draw or copy into. It is left bound.
    static Texture2D blank(int width, int height);

    /// Nothing when the driver lacks the format or refuses the data.
    static std::optional<Texture2D> fromCompressed(const PVRTexture& compressed);

    /// From the bundle's file NAME.pvr2.
    static std::optional<Texture2D> fromPVRTCFile(const std::string& name);

    void bind() const { glBindTexture(GL_TEXTURE_2D, _name); }

    /// Binds the framebuffer, with this texture as its picture.
    void attachTo(GLuint framebuffer) const;

    void setAliasTexParameters() { setFilters(GL_NEAREST, GL_NEAREST); }
    void setAntiAliasTexParameters() { setFilters(GL_LINEAR, GL_LINEAR); }
    void setMipMapTexParameters();

    GLuint name() const { return _name; }
    int pixelsWide() const { return _width; }
    int pixelsHigh() const { return _height; }

    /// The shares of the width and of the height that the picture covers.
    double maxS() const { return _maxS; }
    double maxT() const { return _maxT; }

private:
    Texture2D(int width, int height);
    void setFilters(GLint minifying, GLint magnifying);

    TextureName _name;
    int _width = 0;
    int _height = 0;
    double _maxS = 1;
    double _maxT = 1;
};

} // namespace quillory
