#pragma once

#include "render/batch/frame.h"
#include "render/gl/gl_program.h"
#include "render/gl/image_table.h"
#include "render/gl/mask_handler.h"
#include "render/gl/vertex_buffers.h"

#include <optional>

namespace quillory {

/// Hands a frame to the driver: each mask into a target of its own, then the stage.
class FramePainter {
public:
    explicit FramePainter(ImageTable& images);

    /// Draws into the framebuffer that is bound, and leaves it bound.
    void paint(const Frame& frame, const Viewport& viewport, int bgColor);

    /// Draws a bin's indices in pairs, as hairlines over what is there.
    void stampLines(const VertexBin& bin, float lineWidth);

    void unloadMasks() { _maskTargets.clear(); }

    static Image readPixels(const Viewport& viewport);

private:
    /// A mask's own target, which keeps its picture until the mask changes or leaves the stage.
    struct MaskTarget {
        int maskID = -1;
        std::int64_t version = 0; ///< Of the picture that it holds; 0 for none.
        MaskHandler handler;
    };

    void paintMasks(const Frame& frame, const Viewport& viewport);
    MaskTarget& targetFor(int maskID, const Viewport& viewport);
    const MaskHandler& handlerFor(int maskID) const;
    void paintThroughMask(const DrawRun& run, const MaskHandler& mask, const Viewport& viewport);
    void stamp(const DrawRun& run, const GLProgram& program);

    ImageTable& _images;
    GLProgram _defaultProgram{"DefaultShader", {"position", "textureCoords", "color"}};
    GLProgram _maskProgram{"MaskShader", {"position", "textureCoords", "color"}};
    std::optional<GLProgram> _lineProgram; ///< Built when first asked for, to spare the launch.
    VertexBuffers _buffers;
    Array<MaskTarget> _maskTargets; ///< One for each mask of the last frame.
};

} // namespace quillory
