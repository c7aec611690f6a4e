#include "render/batch/frame_builder.h"

#include "display/atlas_library.h"
#include "display/display_object.h"

namespace quillory {

void FrameBuilder::setDefaultImageName(std::string_view name) {
    clear(); // Its runs refer to the old name.
    _defaultImageName = name;
}

void FrameBuilder::clear() {
    _frame.bin.clear();
    _frame.stageRuns.clear();
    _frame.maskRuns.clear();
    _frame.masks.clear();
    _frame.stats = {};
    _masks.clear();
}

void FrameBuilder::build(DisplayObject& root, const Matrix2d& baseMatrix) {
    clear();
    _imageName = _defaultImageName;
    _mayExtendRun = false;
    root.displayParams().assignMatrix(baseMatrix);
    walkChildren(root);
    for (DisplayObject* mask : _masks)
        batchMask(*mask);

    // A mask that is hidden, detached or blank lets nothing through.
    _frame.stageRuns.removeIf(
        [&](const DrawRun& run) { return run.maskID != NO_MASK && _frame.findMask(run.maskID) < 0; });

    _frame.stats.drawCalls = _frame.stageRuns.count() + _frame.maskRuns.count();
    _frame.stats.vertices = _frame.bin.vertexCount();
}

void FrameBuilder::walkChildren(const DisplayObject& parent) {
    for (const Ref<DisplayObject>& child : parent.getChildren()) {
        if (!child->visible()) continue;
        child->displayParams().integrateDisplayObject(*child, parent.displayParams());
        if (child->isTextureMask()) {
            _masks.push(child.get());
        } else if (!child->skipRender()) {
            batchDrawing(*child, _frame.stageRuns, child->displayParams().hasMaskID);
            walkChildren(*child);
        }
    }
}

void FrameBuilder::batchMask(DisplayObject& mask) {
    const int firstVertex = _frame.bin.vertexCount();
    MaskPass pass{mask.ID(), Bounds::cleared(), _frame.maskRuns.count()};
    _mayExtendRun = false;
    crawlMask(mask);
    mask.setSkipRender(true);

    pass.runCount = _frame.maskRuns.count() - pass.firstRun;
    for (int i = firstVertex; i < _frame.bin.vertexCount(); ++i)
        pass.clipBox.integrateCoords(_frame.bin.vertices()[i].x, _frame.bin.vertices()[i].y);
    if (pass.runCount > 0) _frame.masks.push(pass);
}

/// Within a mask everything counts, whether it is visible or not.
void FrameBuilder::crawlMask(const DisplayObject& object) {
    batchDrawing(object, _frame.maskRuns, NO_MASK);
    for (const Ref<DisplayObject>& child : object.getChildren()) {
        child->displayParams().integrateDisplayObject(*child, object.displayParams());
        crawlMask(*child);
    }
}

/// Fills and lines are drawn from whichever page is in use, since every page has the paper.
void FrameBuilder::chooseImageFor(const Shapelet& shapelet) {
    const AtlasEntry* image = shapelet.image;
    if (image && image->fileName != _imageName && !AtlasLibrary::atlasContainsImage(_imageName, image->name))
        _imageName = image->fileName;
}

void FrameBuilder::batchDrawing(const DisplayObject& object, Array<DrawRun>& runs, int maskID) {
    if (object.displayParams().concatenatedAlpha <= 0) return;
    VertexBin& bin = _frame.bin;
    for (const Shapelet& shapelet : object.graphics().getShapelets()) {
        const VertexBin::Mark start = bin.mark();
        _processor.render(shapelet, object.displayParams(), object.graphics().textureAlignID());
        if (!bin.isFiniteSince(start)) { // It would take its neighbours in the strip with it.
            bin.rewind(start);
            ++_frame.stats.nonFinitePrimitives;
        }
        if (bin.indexCount() == start.indices) continue;

        chooseImageFor(shapelet);
        if (!_mayExtendRun || runs.last().maskID != maskID || runs.last().imageName != _imageName)
            runs.push({start.indices, 0, _imageName, maskID});
        runs.last().indexCount = bin.indexCount() - runs.last().firstIndex;
        _mayExtendRun = true;
    }
}

} // namespace quillory
