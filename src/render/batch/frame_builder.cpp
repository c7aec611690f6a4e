/*
 * Turns a display tree into one strip of vertices and indices, cut into runs that each take one
 * draw call. The walk batches what is visible in paint order and sets masks aside; they are
 * crawled after it, so that the stage's runs lie unbroken from the start of the strip. A mask's
 * fresh geometry is compared with what was remembered of it, which decides whether its picture
 * gets a new version. The image in use and the leave to extend a run carry over from shape to
 * shape.
 */
#include "render/batch/frame_builder.h"

#include "display/atlas_library.h"
#include "display/display_object.h"

#include <ranges>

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
    forgetMasksNotSeen();

    // Needs the passes that batchMask made, and must come before the stage's draw calls are
    // counted, as it removes and joins runs.
    dropWhatNoMaskLetsThrough();
    markMasksInUse();
    _frame.stats.drawCalls += _frame.stageRuns.count();
    _frame.stats.vertices = _frame.bin.vertexCount();
}

/// A mask that is hidden, detached or blank lets nothing through. What is drawn either side of what it hides
/// joins up again, so that a mask costs no draw call while it is off.
void FrameBuilder::dropWhatNoMaskLetsThrough() {
    Array<DrawRun>& runs = _frame.stageRuns;
    int kept = 0;
    int end = 0; // The stage's runs lie one after the other from the strip's start.
    for (const DrawRun& run : runs) {
        if (run.maskID != NO_MASK && _frame.findMask(run.maskID) < 0) continue;
        // Say runs of 10, 6 and 8 indices share an image, and only the middle one has a mask,
        // which is gone. The first stays, the second is skipped, and the third moves from index 16
        // down to 10 and joins the first, which then holds 18.
        if (run.firstIndex != end) _frame.bin.moveIndicesDown(run.firstIndex, run.indexCount, end);
        if (kept > 0 && runs[kept - 1].maskID == run.maskID && runs[kept - 1].imageName == run.imageName)
            runs[kept - 1].indexCount += run.indexCount;
        else
            runs[kept++] = {end, run.indexCount, run.imageName, run.maskID};
        end += run.indexCount;
    }
    runs.setLength(kept);
}

void FrameBuilder::markMasksInUse() {
    for (MaskPass& pass : _frame.masks) {
        pass.inUse = std::ranges::any_of(_frame.stageRuns,
                                         [&](const DrawRun& run) { return run.maskID == pass.maskID; });
        // A mask that nothing is seen through keeps its old shownVersion, so a change made
        // meanwhile is counted when it is next used.
        if (!pass.inUse) continue;
        ++_frame.stats.masksDrawnThrough;
        MaskMemory& memory = memoryOf(pass.maskID);
        // Versions start at 1 and a new memory holds 0, so a mask's first showing always counts as
        // a render.
        if (std::exchange(memory.shownVersion, pass.version) == pass.version) continue;
        ++_frame.stats.maskRenders;
        _frame.stats.drawCalls += pass.runCount;
    }
}

void FrameBuilder::walkChildren(const DisplayObject& parent) {
    for (const Ref<DisplayObject>& child : parent.getChildren()) {
        if (!child->visible()) continue;
        child->displayParams().integrateDisplayObject(*child, parent.displayParams());
        // Tested before skipRender, because batchMask sets that flag on the masks it draws, and
        // they must still be found in the next frame.
        if (child->isTextureMask()) {
            _masks.push(child.get());
        } else if (!child->skipRender()) {
            batchDrawing(*child, _frame.stageRuns, child->displayParams().hasMaskID);
            walkChildren(*child);
        }
    }
}

void FrameBuilder::batchMask(DisplayObject& mask) {
    const VertexBin::Mark start = _frame.bin.mark();
    MaskPass pass{mask.ID(), Bounds::cleared(), _frame.maskRuns.count()};
    // A pass owns whole runs from firstRun on, so its first shape must not lengthen the last run
    // of the mask before.
    _mayExtendRun = false;
    crawlMask(mask);
    mask.setSkipRender(true);

    pass.runCount = _frame.maskRuns.count() - pass.firstRun;
    // With no pass, findMask answers -1 and whatever is seen through this mask is dropped.
    if (pass.runCount == 0) return;
    for (int i = start.vertices; i < _frame.bin.vertexCount(); ++i)
        pass.clipBox.integrateCoords(_frame.bin.vertices()[i].x, _frame.bin.vertices()[i].y);
    pass.version = rememberMask(pass, start);
    _frame.masks.push(pass);
}

/// A mask met for the first time takes the storage of one that has gone.
FrameBuilder::MaskMemory& FrameBuilder::memoryOf(int maskID) {
    const auto found = std::ranges::find(_maskMemories, maskID, &MaskMemory::maskID);
    if (found != _maskMemories.end()) return *found;
    const auto free = std::ranges::find(_maskMemories, NO_MASK, &MaskMemory::maskID);
    MaskMemory& memory = free != _maskMemories.end() ? *free : _maskMemories.push({});
    memory.maskID = maskID;
    return memory;
}

std::int64_t FrameBuilder::rememberMask(const MaskPass& pass, VertexBin::Mark start) {
    MaskMemory& memory = memoryOf(pass.maskID);
    memory.seen = true;
    // Version 0 marks a memory just taken, whose arrays may still hold another mask's drawing.
    if (memory.version != 0 && drewAlike(memory, _frame, pass, start)) return memory.version;

    const VertexBin& bin = _frame.bin;
    memory.vertices.clear();
    for (int i = start.vertices; i < bin.vertexCount(); ++i)
        memory.vertices.push(bin.vertices()[i]);
    memory.indices.clear();
    // Stored relative to the mask's own start: with 120 vertices before it, index 123 is kept as
    // 3, and still matches when it comes back as 93 after only 90.
    for (int i = start.indices; i < bin.indexCount(); ++i)
        memory.indices.push(bin.indices()[i] - start.vertices);
    memory.runs.clear();
    for (int i = pass.firstRun; i < _frame.maskRuns.count(); ++i)
        memory.runs.push({_frame.maskRuns[i].firstIndex - start.indices, _frame.maskRuns[i].indexCount,
                          _frame.maskRuns[i].imageName});
    // One counter serves all masks and is never set back, so no number stands for two pictures.
    memory.version = ++_lastMaskVersion;
    return memory.version;
}

bool FrameBuilder::drewAlike(const MaskMemory& memory, const Frame& frame, const MaskPass& pass,
                             VertexBin::Mark start) {
    const VertexBin& bin = frame.bin;
    const auto sameVertex = [](const Vertex& a, const Vertex& b) {
        return a.x == b.x && a.y == b.y && a.color == b.color && a.u == b.u && a.v == b.v;
    };
    const auto sameIndex = [&](std::uint32_t remembered, std::uint32_t index) {
        return remembered + start.vertices == index;
    };
    const auto sameRun = [&](const DrawRun& remembered, const DrawRun& run) {
        return remembered.firstIndex + start.indices == run.firstIndex &&
               remembered.indexCount == run.indexCount && remembered.imageName == run.imageName;
    };
    const auto since = [](const auto& array, int first) {
        return std::ranges::subrange(array.begin() + first, array.end());
    };
    return std::ranges::equal(memory.vertices, since(bin.vertices(), start.vertices), sameVertex) &&
           std::ranges::equal(memory.indices, since(bin.indices(), start.indices), sameIndex) &&
           std::ranges::equal(memory.runs, since(frame.maskRuns, pass.firstRun), sameRun);
}

/// A mask that was not drawn this frame starts afresh when it comes back.
void FrameBuilder::forgetMasksNotSeen() {
    for (MaskMemory& memory : _maskMemories) {
        if (!memory.seen) {
            memory.maskID = NO_MASK;
            memory.version = 0;
            memory.shownVersion = 0;
        }
        memory.seen = false;
    }
}

/// Within a mask everything counts, whether it is visible or not.
void FrameBuilder::crawlMask(const DisplayObject& object) {
    batchDrawing(object, _frame.maskRuns, NO_MASK);
    for (const Ref<DisplayObject>& child : object.getChildren()) {
        // walkChildren does not go below a mask, so the placement of its children has to be worked
        // out here.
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
        // A shape that added nothing must neither open an empty run nor change the page.
        if (bin.indexCount() == start.indices) continue;

        chooseImageFor(shapelet);
        // _mayExtendRun comes first, because there may be no last run to look at.
        if (!_mayExtendRun || runs.last().maskID != maskID || runs.last().imageName != _imageName)
            runs.push({start.indices, 0, _imageName, maskID});
        // Measured from the run's start to the end of the bin: a run from index 40 holds 18 once
        // the bin reaches 58, and 30 at 70.
        runs.last().indexCount = bin.indexCount() - runs.last().firstIndex;
        _mayExtendRun = true;
    }
}

} // namespace quillory
