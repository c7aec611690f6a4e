#pragma once

#include "geometry/bounds.h"
#include "render/gl/texture_2d.h"
#include "render/viewport.h"

#include <array>

namespace quillory {

/// The offscreen picture of one mask. Only the mask's box is drawn, magnified as far as twice where it fits:
/// the target has no multisampling, and reading it back smaller smooths the mask's edge.
class MaskHandler {
public:
    /// The size of the stage in pixels. Leaves the handler's framebuffer bound.
    MaskHandler(int width, int height);

    bool hasSize(int width, int height) const {
        return _texture.pixelsWide() == width && _texture.pixelsHigh() == height;
    }

    /// Binds and clears the target for a mask that lies within a box of clip space, and holds drawing to the
    /// box with the scissor test, which it leaves on.
    void initBuffer(const Bounds& clipBox);

    const Texture2D& texture() const { return _texture; }

    /// The pixels of the stage outside which the mask lets nothing through.
    const Viewport& pixelBox() const { return _pixelBox; }

    /// The scale and the shift that take clip space to the texture.
    const std::array<float, 4>& placement() const { return _placement; }

private:
    void clearWhole();

    Texture2D _texture;
    FramebufferName _framebuffer;
    Viewport _pixelBox;
    std::array<float, 4> _placement{};
};

} // namespace quillory
