#pragma once

#include "render/render_view.h"

namespace quillory {

/// Draws the frame that the view last built, without a window. The first call opens a GL context that lasts
/// for the rest of the run; it throws a std::runtime_error where there can be none.
Image takePicture(RenderView& view, int pixelWidth, int pixelHeight);

/// A render view of its own, with the main atlas, for looking at display objects.
class Easel {
public:
    /// The size is in stage units.
    explicit Easel(double width = 1024, double height = 768, double pixelsPerUnit = 1);

    RenderView& view() { return _view; }

    /// Shows the root's children, but not its own drawing, on the view's background colour.
    Image draw(DisplayObject& root);

private:
    RenderView _view;
    int _pixelWidth = 0;
    int _pixelHeight = 0;
};

} // namespace quillory
