#pragma once

#include "display/display_parameters.h"
#include "render/batch/frame.h"
#include "render/batch/polygon_processor.h"

#include <string>

namespace quillory {

class DisplayObject;

/// Walks the display list in paint order, and batches it into as few draw calls as its images and masks
/// allow.
class FrameBuilder {
public:
    void setHalfStageSize(int halfWidth, int halfHeight) {
        _processor.setHalfStageSize(halfWidth, halfHeight);
    }
    void setDefaultImageName(std::string_view name);

    /// The root's own drawing, placement and visibility take no part.
    void build(DisplayObject& root, const Matrix2d& baseMatrix);
    const Frame& frame() const { return _frame; }

private:
    /// What a mask drew when its picture last changed, relative to its first vertex, index and run.
    struct MaskMemory {
        int maskID = NO_MASK; ///< Or a free place, whose storage the next new mask reuses.
        std::int64_t version = 0;
        std::int64_t shownVersion = 0; ///< The version last seen through.
        bool seen = false;
        Array<Vertex> vertices;
        Array<std::uint32_t> indices;
        Array<DrawRun> runs;
    };

    void clear();
    void walkChildren(const DisplayObject& parent);
    void batchMask(DisplayObject& mask);
    void crawlMask(const DisplayObject& object);
    void batchDrawing(const DisplayObject& object, Array<DrawRun>& runs, int maskID);
    void chooseImageFor(const Shapelet& shapelet);
    MaskMemory& memoryOf(int maskID);
    /// Answers the version of the mask's picture, a new one if it differs from the last.
    std::int64_t rememberMask(const MaskPass& pass, VertexBin::Mark start);
    static bool drewAlike(const MaskMemory& memory, const Frame& frame, const MaskPass& pass,
                          VertexBin::Mark start);
    void forgetMasksNotSeen();
    /// Marks the masks that something is seen through, and counts those whose pictures must be drawn anew.
    void dropWhatNoMaskLetsThrough();
    void markMasksInUse();

    Frame _frame;
    PolygonProcessor _processor{_frame.bin};
    Array<DisplayObject*> _masks; ///< Those that the walk has met.
    Array<MaskMemory> _maskMemories;
    std::int64_t _lastMaskVersion = 0;
    std::string _defaultImageName;
    std::string_view _imageName;
    bool _mayExtendRun = false;
};

} // namespace quillory
