/*
 * Cuts the letter into chunks and flies them to their spots. The constructor moves each cell's
 * outline onto its own centre, places a chunk where the cell was and gives it a target from the
 * arrangement. After breakApart(), step() moves the chunks along, and customRender() draws them.
 */
#include "letters/q/quake/quake_handler.h"

#include "data/obj_pos_set.h"
#include "geometry/bezier/bezier_group.h"
#include "geometry/points/point_set.h"
#include "runtime/random.h"
#include "timing/curves.h"
#include "touch/touch_interface.h"

namespace quillory::letter_q {

namespace {

constexpr double CELL = 100;
constexpr double BURST_LENGTH = 55;
constexpr double BURST_VARIATION = 10;

} // namespace

// Columns are centred on 1.5 and rows on 3.5, so cell (1, 2) lies at (-50, -150).
Point2d cellCenter(int col, int row) {
    return {CELL * col - 150, CELL * row - 350};
}

std::pair<int, int> cellOfLabel(std::string_view label) {
    // Too short a label falls back to the first cell. The characters themselves are not checked,
    // so they must be digits.
    if (label.size() < 2) return {0, 0};
    return {label[0] - '0', label[1] - '0'};
}

// A burst takes 55 to 65 steps, so the chunks don't land together.
QuakeChunk::QuakeChunk(const Ref<ThreeDeePoint>& anchor, const PointSet& outline, double thickness)
    : ThreeDeeThickShape(anchor, outline, thickness, Vector3D::X_AXIS, Vector3D(0, 0, -1), Vector3D::Y_AXIS),
      _burstCounter(BURST_LENGTH + BURST_VARIATION * randomFraction()) {}

void QuakeChunk::setInitPos(double x, double y, double z) {
    _initPos.setVals(x, z, 0);
    setCoords(x, y, z);
}

void QuakeChunk::step() {
    // Until breakApart() the progress stays 0 and the chunk rests at its first place. The angle
    // worked out below is used by customRender(), so a step should come before the first drawing.
    if (_breakingApart) _burstCounter.step();
    _currPos = PointAnglePair::blend(_initPos, _destPos, Curves::zenoEaseOut(_burstCounter.getProg()));
    setCoords(_currPos.pt.x, 0, _currPos.pt.y);
}

void QuakeChunk::customRender(const ThreeDeeTransform& transform) {
    // Turned on a copy, so that the rotation stays with this chunk.
    ThreeDeeTransform localTrans(transform);
    localTrans.insertRotation(rote3dAboutY(_currPos.ang));
    ThreeDeeThickShape::customRender(localTrans);
}

QuakeHandler::QuakeHandler(const Ref<ThreeDeePoint>& anchor, TouchHandler::Callback onTouch,
                           BezierGroup& cells, const ObjPosSet& arrangement, double thickness, Colors colors)
    : ThreeDeePart(anchor) {
    for (const auto& path : cells.getPaths()) {
        const auto [col, row] = cellOfLabel(path->label);
        const Point2d center = cellCenter(col, row);
        // Shifts the caller's own path. With the outline centred on the origin, the chunk turns
        // about its middle.
        path->shiftPoints(-center.x, -center.y);
        const Ref<PointSet> outline = PointSet::make(path->totalDistroPoints());
        PointSet::setPointSetFromBezierPath(*outline, *path, true);

        auto chunk = make<QuakeChunk>(anchorPoint, *outline, thickness);
        // The cells have y downward and the chunks z upward, hence the minus; place.y below needs
        // none, since LetterQ has flipped the arrangement already.
        chunk->setInitPos(center.x, 0, -center.y);
        chunk->setColors(colors.face, colors.side);
        addPart(chunk);
        _chunks.push(chunk);

        // A cell without a record flies to the middle.
        const Ref<ObjPosData> record = arrangement.findObject(path->label);
        const ObjPosData place = record ? *record : ObjPosData{};
        chunk->setDestPos(place.x, place.y, -HALF_PI - place.rote);
    }
    _touchHandler =
        make<TouchHandler>(*this, TouchInterface::fromDispObj(*this), std::move(onTouch), nullptr, "chunks");
}

void QuakeHandler::setThickness(double thickness) {
    for (const auto& chunk : _chunks)
        chunk->setThickness(thickness);
}

void QuakeHandler::breakApart() {
    for (const auto& chunk : _chunks)
        chunk->breakApart();
}

void QuakeHandler::step() {
    for (const auto& chunk : _chunks)
        chunk->step();
}

void QuakeHandler::customRender(const ThreeDeeTransform& transform) {
    for (const auto& chunk : _chunks)
        chunk->locateAndRender(transform);
    // Comes after the chunks are located, as their depths depend on where they now are.
    updateDepths();
}

} // namespace quillory::letter_q
