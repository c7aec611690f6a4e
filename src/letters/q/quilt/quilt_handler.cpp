/*
 * Keeps the patches of the quilt and the grid of places they are sewn into, and draws both.
 * Patches report touches, bounces and finished snaps through callbacks, and the handler answers by
 * moving them between two layers, one for loose patches and one for sewn ones. A release looks for
 * the place under the patch and snaps it there or drops it. step() moves the patches and notes
 * which places are filled, and render() then draws the empty places, the patches and their
 * shadows. One wave function moves the places and the shadow mask, so that they bend together.
 */
#include "letters/q/quilt/quilt_handler.h"

#include "data/obj_pos_set.h"
#include "data/palette.h"
#include "display/mask_bridge.h"
#include "geometry/bezier/bezier_group.h"
#include "letters/q/quake/quake_handler.h"
#include "runtime/random.h"
#include "threedee/drawing/three_dee_draw_util.h"
#include "threedee/three_dee_point_set.h"

#include <fmt/format.h>

#include <cmath>

namespace quillory::letter_q {

// A grid of 4 by 4 cells has 5 by 5 nodes, hence the loops up to and including the counts. They
// are stored column by column, so the node at column 1, row 2 is number 1 * 5 + 2 = 7.
QuiltFrameworkSimple::QuiltFrameworkSimple(int cols, int rows, double unitSize, double yOffset)
    : _numRows(rows) {
    for (int i = 0; i <= cols; ++i)
        for (int j = 0; j <= rows; ++j)
            _allNodes.push(
                make<Vector2d>((i - cols / 2.0) * unitSize, (j - rows / 2.0) * unitSize + yOffset));
}

// The corners go round the cell in the same order as in makeSquareOutline(); an order that crossed
// over would twist the patch.
PatchCorners QuiltFrameworkSimple::getCornerNodesForColAndRow(int col, int row) const {
    auto node = [this](int i, int j) { return _allNodes[i * (_numRows + 1) + j]; };
    return {node(col, row), node(col + 1, row), node(col + 1, row + 1), node(col, row + 1)};
}

// Column 0 lies 1.5 units to one side of the middle and column 3 as far to the other. The free
// function of the same name gives places in the letter instead, which is why the constructor
// qualifies its call.
Point2d QuiltHandler::cellCenter(int col, int row) {
    return {QUILT_UNIT_SIZE * col - 1.5 * QUILT_UNIT_SIZE,
            QUILT_UNIT_SIZE * row - 1.5 * QUILT_UNIT_SIZE + Y_OFFSET_QUILT};
}

QuiltHandler::QuiltHandler(BezierGroup& cells, ObjPosSet& arrangement, const Palette& palette, Colors colors)
    : _shadowColor(colors.shadow), _placeThread(colors.initBg) {
    setY(Y_OFFSET_QUILT);
    _aPt->setCoords(0, FOCAL_LENGTH, Y_OFFSET_QUILT);
    _aPt->locate();

    const Ref<Palette> bg = palette.getPalette("bg");
    const Ref<Palette> fg = palette.getPalette("fg");
    for (const auto& path : cells.getPaths()) {
        const auto [col, row] = cellOfLabel(path->label);
        const Point2d center = letter_q::cellCenter(col, row);
        path->shiftPoints(-center.x, -center.y);
        auto render = make<RenderPatch>(_aPt, *path, M_PIECE_UNIT_SIZE, Y_OFFSET_QUILT,
                                        RenderPatch::Colors{.initBg = colors.initBg,
                                                            .initFg = colors.initFg,
                                                            .endBg = bg->getColor(path->label),
                                                            .endFg = fg->getColor(path->label)});
        _quiltForeLayer->addPart(render);

        // The chunks flew to the arrangement turned upside down; the quilt hangs the right way up.
        const Ref<ObjPosData> record = arrangement.findObject(path->label);
        ObjPosData place = record ? *record : ObjPosData{};
        if (record) {
            record->scaleYDir(-1);
            place = *record;
        }
        _patches.push(make<QuiltPatch>(
            render, M_PIECE_UNIT_SIZE, col, row, PointAnglePair{{place.x, place.y}, place.rote + HALF_PI},
            QuiltPatch::Callbacks{.onTouch = bind(&QuiltHandler::onPatchTouch),
                                  .onBounce = bind(&QuiltHandler::onPatchBounce),
                                  .onSnapComplete = bind(&QuiltHandler::onPatchSnapComplete)},
            fmt::format("patch{}", path->label)));
        // step() indexes these by place, so there must be as many cells as places.
        _snappedSpots.push(false);
    }

    makeEmptyQuiltSlots();
    makeShadowMask();
    // The order of adding layers the quilt: empty places, sewn patches, shadows, then loose
    // patches. The mask trims the shadows to the quilt's outline.
    for (const auto& slot : _emptyQuiltShapes)
        addBgClip(slot);
    addBgClip(_quiltAftLayer);
    addBgClip(_shadowShape);
    addFgClip(_quiltForeLayer);
    addFgClip(_maskShape);
    MaskBridge::setTextureMask(*_shadowShape, *_maskShape);

    // Both transforms begin with the same quarter turn; the quilt's adds 11.25 degrees about each
    // of two axes, so it hangs askew while loose patches don't.
    _defaultTransform.pushRotation(rote3dAboutX(-HALF_PI));
    _quiltTransform.pushRotation(rote3dAboutX(-HALF_PI));
    _quiltTransform.pushRotation(rote3dAboutX(-PI / 16));
    _quiltTransform.pushRotation(rote3dAboutZ(PI / 16));
    breezeTime = 0;
}

// Each edge starts at its corner and stops short of the next, so no corner comes twice. The points
// in between let an edge bend with the waves.
ThreeDeePointList QuiltHandler::makeSquareOutline(Point2d center, double half) const {
    const std::array<Point2d, 4> corners{center + Point2d{-half, -half}, center + Point2d{half, -half},
                                         center + Point2d{half, half}, center + Point2d{-half, half}};
    ThreeDeePointList outline;
    for (int e = 0; e < 4; ++e) {
        const Point2d from = corners[e];
        const Point2d to = corners[(e + 1) % 4];
        for (int i = 0; i < RenderPatch::NUM_VECS_PER_EDGE; ++i) {
            const Point2d p = from + (to - from) * (static_cast<double>(i) / RenderPatch::NUM_VECS_PER_EDGE);
            outline.push(make<ThreeDeePoint>(_aPt, p.x, p.y, 0));
        }
    }
    return outline;
}

// The lists fill in the order GRID * i + j, the same numbering that step() uses for the spots and
// getColAndRowForPos() takes apart.
void QuiltHandler::makeEmptyQuiltSlots() {
    for (int i = 0; i < GRID; ++i)
        for (int j = 0; j < GRID; ++j) {
            _emptyQuiltPointSets.push(makeSquareOutline(cellCenter(i, j), QUILT_UNIT_SIZE / 2));
            _emptyQuiltShapes.push(make<Shape>());
        }
}

void QuiltHandler::makeShadowMask() {
    _maskPoints = makeSquareOutline({0, Y_OFFSET_QUILT}, 2 * QUILT_UNIT_SIZE);
}

void QuiltHandler::initAutoSnap() {
    for (const auto& patch : _patches)
        patch->drop();
}

void QuiltHandler::setFadeIn(double fade) {
    // Kept as well, because onPatchRelease() refuses to snap a patch until the fade is past 0.5.
    _fadeProg = fade;
    for (const auto& patch : _patches)
        patch->setFadeIn(fade);
    for (const auto& slot : _emptyQuiltShapes)
        slot->setAlpha(fade);
}

void QuiltHandler::setTouchActive(bool active) {
    for (const auto& patch : _patches)
        patch->setTouchActive(active);
}

void QuiltHandler::step() {
    // Marked afresh each step, so a place is free again once its patch no longer reports a
    // complete snap.
    for (int i = 0; i < _snappedSpots.count(); ++i)
        _snappedSpots.set(i, false);
    for (const auto& patch : _patches) {
        patch->step();
        if (patch->snapComplete()) _snappedSpots.set(GRID * patch->col + patch->row, true);
    }
    breezeTime += BREEZE_RATE;
}

// A wave running at 22.5 degrees across the quilt. breezeTime counts whole cycles: raising it by 1
// brings the same heights back. At one moment and strength the height depends on the coordinates
// alone, so edges that meet stay together.
double QuiltHandler::getFlowAtCoords(double x, double y, double strength) {
    if (strength == 0) return 0; // Out of the quilt nothing waves, and most patches lie there at first.
    static const double cosine = std::cos(PI / 8);
    static const double sine = std::sin(PI / 8);
    return FLOW_HEIGHT * strength * std::cos(TWO_PI * (FLOW_SCALE * (x * cosine + y * sine) + breezeTime));
}

void QuiltHandler::render() {
    for (int i = 0; i < _emptyQuiltShapes.count(); ++i) {
        Graphics& pen = _emptyQuiltShapes[i]->graphics();
        // Cleared before the test, so a place that has just been filled loses its old drawing. The
        // shape matters beyond its looks: getColAndRowForPos() hit-tests it.
        pen.clear();
        if (slotFilled(i)) continue;
        for (const auto& point : _emptyQuiltPointSets[i]) {
            point->z = getFlowAtCoords(point->x, point->y, 1);
            point->customLocate(_quiltTransform);
        }
        pen.beginFill(_shadowColor);
        ThreeDeeDrawUtil::renderCircuit(pen, _emptyQuiltPointSets[i]);
        // Each place is marked out with the stitches that will hold its patch.
        drawRunningStitch(pen, _emptyQuiltPointSets[i], _placeThread, EMPTY_PLACE_THREAD_ALPHA);
    }
    for (const auto& point : _maskPoints) {
        point->z = getFlowAtCoords(point->x, point->y, 1);
        point->customLocate(_quiltTransform);
    }

    Graphics& shadows = _shadowShape->graphics();
    shadows.clear();
    bool anyShadow = false;
    for (const auto& patch : _patches) {
        patch->render(_defaultTransform, _quiltTransform, shadows);
        anyShadow = anyShadow || patch->didRenderShadow;
    }

    Graphics& mask = _maskShape->graphics();
    mask.clear();
    if (!anyShadow) return;
    mask.beginFill(0xFFFFFF);
    ThreeDeeDrawUtil::renderCircuit(mask, _maskPoints);
}

void QuiltHandler::onPatchTouch(QuiltPatch& patch, const Ref<TouchTracker>&, bool pressed) {
    if (pressed) {
        _anythingHasBeenTouched = true;
        pickupPatch(patch);
        return;
    }
    onPatchRelease(patch);
}

void QuiltHandler::onPatchRelease(QuiltPatch& patch) {
    const auto cell = getColAndRowForPos(patch.getPos(), &patch);
    if (_fadeProg <= 0.5 || !cell) {
        patch.drop();
        return;
    }
    const auto [col, row] = *cell;
    if (QuiltPatch* occupant = getPatchAt(col, row)) {
        // The patch that was there is knocked out, down and to one side.
        moveToForeLayer(*occupant);
        occupant->drop();
        // Between -45 and -135 degrees, so the sideways part stays within about 0.71 of
        // KNOCK_OUT_SPEED either way.
        const double angle = -PI / 4 - randomFraction() * HALF_PI;
        occupant->setVel(KNOCK_OUT_SPEED * std::cos(angle), KNOCK_OUT_SPEED * std::sin(angle));
        patch.setSnapRate(RESNAP_RATE);
    } else {
        // Set back to 1 here, or the rate of an earlier swap would last.
        patch.setSnapRate(1);
    }
    snapPatchToColAndRow(patch, col, row);
}

void QuiltHandler::pickupPatch(QuiltPatch& patch) {
    // A patch that is loose already is not moved, and so keeps its depth among the others.
    if (patch.isSnapped() || patch.getRenderPatch()->parent() == _quiltAftLayer.get()) moveToForeLayer(patch);
    patch.snapToTouch();
}

/// To the bottom of the loose patches.
void QuiltHandler::moveToForeLayer(QuiltPatch& patch) {
    const Ref<RenderPatch>& render = patch.getRenderPatch();
    if (render->parent()) render->parent()->removeChild(*render);
    _quiltForeLayer->addBgClip(render, 0);
}

void QuiltHandler::snapPatchToColAndRow(QuiltPatch& patch, int col, int row) {
    // From here on getPatchAt() finds the patch at this place, though step() marks the spot as
    // filled only when the snap is complete.
    patch.setColAndRow(col, row);
    patch.snapToQuilt(_framework.getCornerNodesForColAndRow(col, row));
}

void QuiltHandler::onPatchBounce(QuiltPatch& patch) {
    if (patch.getRenderPatch()->parent() == _quiltAftLayer.get()) moveToForeLayer(patch);
}

// Sewn patches change to the rear layer, so that loose ones pass over them.
void QuiltHandler::onPatchSnapComplete(QuiltPatch& patch) {
    const Ref<RenderPatch>& render = patch.getRenderPatch();
    if (render->parent()) render->parent()->removeChild(*render);
    _quiltAftLayer->addFgClip(render);
}

QuiltPatch* QuiltHandler::getPatchAt(int col, int row) const {
    for (const auto& patch : _patches)
        if (patch->col == col && patch->row == row) return patch.get();
    return nullptr;
}

std::optional<std::pair<int, int>> QuiltHandler::getColAndRowForPos(Point2d pos,
                                                                    const QuiltPatch* released) const {
    // The offset is part of the patch's position and of the handler's own y, so it comes off once
    // before the change to stage coordinates.
    const Point2d onStage = localToGlobal({pos.x, pos.y - Y_OFFSET_QUILT});
    for (int index = 0; index < GRID * GRID; ++index) {
        const int col = index / GRID;
        const int row = index % GRID;
        // A patch taken out of the quilt still holds its place, and covers more than the place itself.
        const QuiltPatch* occupant = getPatchAt(col, row);
        // The released patch lies under the finger, and testing its own shape would send it back
        // to its old place; there the empty place is tested instead.
        const bool hit = occupant && occupant != released
                             ? occupant->getRenderPatch()->hitTestPoint(onStage.x, onStage.y, true)
                             : _emptyQuiltShapes[index]->hitTestPoint(onStage.x, onStage.y, true);
        if (hit) return std::pair{col, row};
    }
    return std::nullopt;
}

bool QuiltHandler::introComplete() const {
    return std::ranges::all_of(_patches, &QuiltPatch::isSnapped);
}

// Compares places, not snaps, so it can turn true as soon as the last patch is given its place,
// before it has come to rest there.
bool QuiltHandler::isAssembled() const {
    return std::ranges::all_of(_patches,
                               [](const auto& p) { return p->col == p->finalCol && p->row == p->finalRow; });
}

} // namespace quillory::letter_q
