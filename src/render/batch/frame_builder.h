#pragma once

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
    void clear();
    void walkChildren(const DisplayObject& parent);
    void batchMask(DisplayObject& mask);
    void crawlMask(const DisplayObject& object);
    void batchDrawing(const DisplayObject& object, Array<DrawRun>& runs, int maskID);
    void chooseImageFor(const Shapelet& shapelet);

    Frame _frame;
    PolygonProcessor _processor{_frame.bin};
    Array<DisplayObject*> _masks; ///< Those that the walk has met.
    std::string _defaultImageName;
    std::string_view _imageName;
    bool _mayExtendRun = false;
};

} // namespace quillory
