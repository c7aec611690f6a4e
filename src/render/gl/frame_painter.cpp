/*
 * Draws a frame in two passes over one uploaded vertex bin: first the masks whose version has
 * changed, each into its own offscreen target, then the stage's runs in order, straight or through
 * one of those targets. The targets outlive the frame in _maskTargets, found by mask ID. The stage
 * pass takes for granted that the mask pass has made them.
 */
#include "render/gl/frame_painter.h"

#include "display/color_tools.h"
#include "display/display_parameters.h"

namespace quillory {
namespace {

/// The image is on unit 0, where every sampler starts out.
constexpr int MASK_UNIT = 1;

GLuint boundFramebuffer() {
    GLint name = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &name);
    return name;
}

void scissorTo(const Viewport& box) {
    glScissor(box.x, box.y, box.width, box.height);
}

void clearTo(int color) {
    const auto [red, green, blue] = ColorTools::unpack(color);
    const auto share = [](int channel) { return static_cast<float>(channel) / 255; };
    glClearColor(share(red), share(green), share(blue), 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// A clear ignores the viewport but obeys the scissor box, so the bars are cleared with the test
// off and the stage with it on. The test stays on for the runs that follow.
void clearStage(const Viewport& viewport, int bgColor) {
    constexpr int BAR_COLOR = 0x000000;
    glDisable(GL_SCISSOR_TEST);
    clearTo(BAR_COLOR);
    glEnable(GL_SCISSOR_TEST);
    scissorTo(viewport);
    if (bgColor != BAR_COLOR) clearTo(bgColor);
}

} // namespace

// A sampler's unit is kept by the program, so setting it once is enough. glUniform1i writes to the
// program in use, hence the call before it.
FramePainter::FramePainter(ImageTable& images) : _images(images) {
    if (!_maskProgram.isLinked()) return;
    _maskProgram.use();
    glUniform1i(_maskProgram.uniformIndex("maskTextureSampler"), MASK_UNIT);
}

void FramePainter::paint(const Frame& frame, const Viewport& viewport, int bgColor) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _buffers.upload(frame.bin);
    paintMasks(frame, viewport);

    // Set after the masks, because initBuffer leaves the viewport fitted to its own target.
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    clearStage(viewport, bgColor);
    for (const DrawRun& run : frame.stageRuns) {
        if (run.maskID == NO_MASK)
            stamp(run, _defaultProgram);
        else
            paintThroughMask(run, handlerFor(run.maskID), viewport);
    }
    glDisable(GL_SCISSOR_TEST);
}

/// Only a mask whose picture has changed since its target was drawn is drawn again.
void FramePainter::paintMasks(const Frame& frame, const Viewport& viewport) {
    // A target of another size is dropped, not resized. targetFor then makes one with version 0,
    // for no picture, so that it is drawn afresh.
    _maskTargets.removeIf([&](const MaskTarget& target) {
        return frame.findMask(target.maskID) < 0 || !target.handler.hasSize(viewport.width, viewport.height);
    });
    if (frame.masks.isEmpty()) return;
    // Asked for before targetFor, since making a MaskHandler already binds another framebuffer.
    const GLuint stageFramebuffer = boundFramebuffer();

    glEnable(GL_SCISSOR_TEST);
    for (const MaskPass& pass : frame.masks) {
        if (!pass.inUse) continue;
        MaskTarget& target = targetFor(pass.maskID, viewport);
        if (target.version == pass.version) continue;
        target.handler.initBuffer(pass.clipBox);
        for (int run = 0; run < pass.runCount; ++run)
            stamp(frame.maskRuns[pass.firstRun + run], _defaultProgram);
        target.version = pass.version;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, stageFramebuffer);
}

FramePainter::MaskTarget& FramePainter::targetFor(int maskID, const Viewport& viewport) {
    const auto found = std::ranges::find(_maskTargets, maskID, &MaskTarget::maskID);
    if (found != _maskTargets.end()) return *found;
    return _maskTargets.push({maskID, 0, MaskHandler(viewport.width, viewport.height)});
}

// The search result is used unchecked, so paintMasks must have given this mask a target for the
// same frame.
const MaskHandler& FramePainter::handlerFor(int maskID) const {
    return std::ranges::find(_maskTargets, maskID, &MaskTarget::maskID)->handler;
}

void FramePainter::paintThroughMask(const DrawRun& run, const MaskHandler& mask, const Viewport& viewport) {
    if (!_maskProgram.isLinked()) return;
    _maskProgram.use();
    glUniform4fv(_maskProgram.uniformIndex("maskPlacement"), 1, mask.placement().data());
    glActiveTexture(GL_TEXTURE0 + MASK_UNIT);
    mask.texture().bind();
    // stamp binds the image to the active unit, which must be 0 again by then.
    glActiveTexture(GL_TEXTURE0);

    const Viewport& box = mask.pixelBox();
    // The mask's box counts from the stage's corner: with the viewport at x 100, a box at 20
    // starts at pixel 120.
    scissorTo({viewport.x + box.x, viewport.y + box.y, box.width, box.height});
    stamp(run, _maskProgram);
    scissorTo(viewport);
}

void FramePainter::stamp(const DrawRun& run, const GLProgram& program) {
    const Texture2D* image = _images.getImageByName(run.imageName);
    if (!image || !program.isLinked()) return;
    image->bind();
    _buffers.use(program);
    _buffers.draw(GL_TRIANGLE_STRIP, run.firstIndex, run.indexCount);
}

void FramePainter::stampLines(const VertexBin& bin, float lineWidth) {
    if (!_lineProgram) _lineProgram.emplace("LineShader", std::initializer_list{"position", "color"});
    if (!_lineProgram->isLinked()) return;
    _buffers.upload(bin);
    _buffers.use(*_lineProgram);
    glLineWidth(lineWidth);
    _buffers.draw(GL_LINES, 0, bin.indexCount());
}

Image FramePainter::readPixels(const Viewport& viewport) {
    // Read directly, a multisampled surface gives some drivers' first sample only. A copy blends them all.
    const GLuint stageFramebuffer = boundFramebuffer();
    const Texture2D copy = Texture2D::blank(viewport.width, viewport.height);
    // Writes into the texture still bound from its making, and must come before attachTo changes
    // the framebuffer it reads.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, viewport.x, viewport.y, viewport.width, viewport.height);
    const FramebufferName framebuffer;
    copy.attachTo(framebuffer);

    Image image = Image::filled(viewport.width, viewport.height, 0x000000);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, stageFramebuffer);

    // GL counts its rows from the bottom.
    for (int y = 0; y < image.height / 2; ++y)
        std::swap_ranges(image.at(0, y), image.at(0, y + 1), image.at(0, image.height - 1 - y));
    return image;
}

} // namespace quillory
