/*
 * Joins three helpers behind one interface: the builder turns the display tree into a frame, the
 * image table holds the named images, and the painter draws the frame with them. Building and
 * drawing are separate steps that meet in the builder's stored frame, so drawing again without
 * building repeats the same frame.
 */
#include "render/render_view.h"

#include "render/batch/frame_builder.h"
#include "render/gl/frame_painter.h"

namespace quillory {
namespace {

/// Whole stage units. A side that is a hair short only through rounding keeps its last unit.
int halfStageSide(double screenSide, double scale) {
    // A quotient of 511.9999999 becomes 512, while 511.5 still becomes 511.
    constexpr double ROUNDING_SLACK = 1e-6;
    return truncateToInt(screenSide / 2 / scale + ROUNDING_SLACK);
}

} // namespace

RenderView::RenderView()
    : _builder(std::make_unique<FrameBuilder>()), _images(std::make_unique<ImageTable>()) {}

// Defined here because unique_ptr must see the helpers' full types to delete them, and the header
// only declares them.
RenderView::~RenderView() = default;

void RenderView::setDisplaySizeAndScale(double screenWidth, double screenHeight, double scaleX,
                                        double scaleY) {
    // The longer side counts as the width, so 768 by 1024 gives the same landscape stage as 1024
    // by 768.
    _builder->setHalfStageSize(halfStageSide(std::max(screenWidth, screenHeight), scaleX),
                               halfStageSide(std::min(screenWidth, screenHeight), scaleY));
}

void RenderView::buildFrame(DisplayObject& root, const Matrix2d& baseMatrix) {
    _builder->build(root, baseMatrix);
}

const FrameStats& RenderView::stats() const {
    return _builder->frame().stats;
}

void RenderView::drawFrame() {
    if (_viewport.width <= 0 || _viewport.height <= 0) return;
    // Waiting until now lets a view be made, and frames be built, without a GL context.
    if (!_painter) _painter = std::make_unique<FramePainter>(*_images);
    _painter->paint(_builder->frame(), _viewport, _bgColor);
}

Image RenderView::readPixels() const {
    return FramePainter::readPixels(_viewport);
}

void RenderView::initializeImage(std::string_view name, bool is32Bit, bool withMipmap) {
    _images->add({.name = std::string(name), .is32Bit = is32Bit, .withMipmap = withMipmap});
}

void RenderView::uploadImage(std::string_view name, const TexturePixels& pixels) {
    _images->upload(name, pixels);
}

void RenderView::unloadImage(std::string_view name) {
    _images->remove(name);
}

void RenderView::setDefaultImageName(std::string_view name) {
    _builder->setDefaultImageName(name);
}

void RenderView::releaseImages() {
    _images->clear();
}

void RenderView::initializeTempImage(std::string_view name, bool isJpeg) {
    _images->add({.name = std::string(name), .suffix = isJpeg ? "jpg" : "png", .isTemporary = true});
}

void RenderView::loadTempImage(std::string_view name, const Invoker<void()>& onLoaded, bool isJpeg) {
    initializeTempImage(name, isJpeg);
    // The callback runs before this method returns, once the name is in the table.
    onLoaded();
}

void RenderView::releaseTempImages() {
    _images->removeTemporary();
}

void RenderView::unloadMasks() {
    // Before the first draw there is no painter, and so no mask target to free.
    if (_painter) _painter->unloadMasks();
}

} // namespace quillory
