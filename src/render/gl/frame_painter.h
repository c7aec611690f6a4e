#pragma once

#include "render/batch/frame.h"
#include "render/gl/gl_program.h"
#include "render/gl/image_table.h"
#include "render/gl/mask_handler.h"
#include "render/gl/vertex_buffers.h"

namespace quillory {

/// Hands a frame to the driver: each mask into a target of its own, then the stage.
class FramePainter {
public:
    explicit FramePainter(ImageTable& images);

    /// Draws into the framebuffer that is bound, and leaves it bound.
    void paint(const Frame& frame, const Viewport& viewport, int bgColor);

    /// Draws a bin's indices in pairs, as hairlines over what is there.
    void stampLines(const VertexBin& bin, float lineWidth);

    void unloadMasks() { _maskHandlers.clear(); }

    static Image readPixels(const Viewport& viewport);

private:
    void paintMasks(const Frame& frame, const Viewport& viewport);
    void paintThroughMask(const DrawRun& run, const MaskHandler& mask, const Viewport& viewport);
    void stamp(const DrawRun& run, const GLProgram& program);

    ImageTable& _images;
    GLProgram _defaultProgram{"DefaultShader", {"position", "textureCoords", "color"}};
    GLProgram _maskProgram{"MaskShader", {"position", "textureCoords", "color"}};
    GLProgram _lineProgram{"LineShader", {"position", "color"}};
    VertexBuffers _buffers;
    Array<MaskHandler> _maskHandlers; ///< One for each of the frame's masks, in their order.
};

} // namespace quillory
