#pragma once

#include "app/stage_size.h"
#include "platform/window.h"
#include "render/viewport.h"

#include <algorithm>

namespace quillory {

/// The stage as large as it fits in the middle of a window, with bars on the two sides that are left over.
class Letterbox {
public:
    Letterbox(const StageSize& stage, PixelSize window) : _stage(stage), _windowHeight(window.height) {
        const double scale = std::min(window.width / stage.width, window.height / stage.height);
        _box.width = std::max(roundToInt(stage.width * scale), 1);
        _box.height = std::max(roundToInt(stage.height * scale), 1);
        _box.x = (window.width - _box.width) / 2;
        _box.y = (window.height - _box.height) / 2;
    }

    const StageSize& stage() const { return _stage; }
    const Viewport& viewport() const { return _box; }

    /// From pixels below and right of the window's top left. A place on a bar counts as the stage's edge.
    Point2d toStage(Point2d pixel) const {
        const int top = _windowHeight - _box.y - _box.height;
        return _stage.clamp(
            {(pixel.x - _box.x) * _stage.width / _box.width, (pixel.y - top) * _stage.height / _box.height});
    }

    /// The pixel that `toStage` takes to a place on the stage.
    Point2d toWindow(Point2d place) const {
        const int top = _windowHeight - _box.y - _box.height;
        return {_box.x + place.x * _box.width / _stage.width, top + place.y * _box.height / _stage.height};
    }

private:
    StageSize _stage;
    int _windowHeight = 0;
    Viewport _box;
};

} // namespace quillory
