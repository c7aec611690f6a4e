/*
 * Turns display objects into images without a window. A view first builds a frame from the display
 * tree, and then the shared context is sized, the frame drawn and its pixels read back. The one
 * context serves every view and is resized for each picture.
 */
#include "capture/easel.h"

#include "platform/headless_context.h"

#include <stdexcept>

namespace quillory {

Image takePicture(RenderView& view, int pixelWidth, int pixelHeight) {
    // Never destroyed, because it has to outlive every view that has drawn.
    static HeadlessContext* const context = HeadlessContext::create(1, 1).release();
    // The context is made only once, so if that fails, each later call throws here as well.
    if (!context || !context->resize(pixelWidth, pixelHeight))
        throw std::runtime_error("cannot make an OpenGL ES 2.0 context to draw in");
    view.setViewport({0, 0, pixelWidth, pixelHeight});
    view.drawFrame();
    return view.readPixels();
}

// The view is laid out in stage units and only the picture is measured in pixels: 1024 by 768 at 2
// pixels a unit gives an image of 2048 by 1536. The atlas set has to be chosen before the pending
// load is carried out.
Easel::Easel(double width, double height, double pixelsPerUnit)
    : _pixelWidth(roundToInt(width * pixelsPerUnit)), _pixelHeight(roundToInt(height * pixelsPerUnit)) {
    AtlasLibrary::initialize(&_view);
    AtlasLibrary::setCurrentAtlasSet("main");
    AtlasLibrary::doPendingLoad();
    _view.setDisplaySizeAndScale(width, height, 1, 1);
}

Image Easel::draw(DisplayObject& root) {
    _view.buildFrame(root);
    return takePicture(_view, _pixelWidth, _pixelHeight);
}

} // namespace quillory
