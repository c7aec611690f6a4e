/*
 * Builds a garment as flat outlines joined by walls, with bands and rows of stitches, and keeps it
 * in shape over a letter. The outlines come from a chain of blended point groups; the shape
 * setters change a blend or the thickness and pass a group to onPointGroupUpdate, which writes the
 * points and moves the stitches. Walls hold the same point objects as the outlines, so they need
 * no update of their own. customRender then places the points, draws the pieces and sorts them
 * between this part and bgContainer by the side they show. A floor shadow that follows the
 * letter's bounds is drawn separately.
 */
#include "letters/u/underwear/underwear_handler.h"

#include "data/data_manager.h"
#include "data/palette.h"
#include "display/color_tools.h"
#include "geometry/bezier/bezier_group.h"
#include "geometry/points/point_group.h"
#include "letters/u/motion/u_motion.h"
#include "threedee/forms/three_dee_dots.h"
#include "threedee/three_dee_transform.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_u {
namespace {

constexpr double DOT_RADIUS = 2;
constexpr double SLIDE_DEPTH = 400;  ///< How far below its place it starts.
constexpr double LOOSE_FIT = 50;     ///< How much thicker than the letter it arrives.
constexpr double SETTLE_FROM = 0.85; ///< The share of the intro before it settles.

constexpr std::string_view BANDS[] = {"leftBand", "rightBand", "topBand"};
constexpr std::string_view SEAMS[] = {"leftStitch", "rightStitch", "topStitch"};

/// The stitches across the walls: the segment whose wall they cross, the wall's outward direction, and
/// which way round they lie.
struct WallStitch {
    int segment;
    double angle;
    int sign;
};
// The dots of a strip face (sign * cos, 0, sign * sin) of the angle. The first entry gives about
// (0.97, 0, -0.26) and the second (-0.97, 0, -0.26), a mirrored pair.
constexpr WallStitch WALL_STITCHES[] = {{2, -PI / 12, 1}, {3, PI / 12, -1}, {4, -PI / 3, -1},
                                        {5, PI / 2, 1},   {0, -PI / 2, -1}, {1, -5 * PI / 6, -1}};

// Loads an outline, flips its y, which later becomes z, and takes over the distribution data of
// another shape if given one. onPointGroupUpdate copies points by index, so each shape must yield
// as many samples as the default one.
Ref<BezierGroup> garment(std::string_view name, const BezierGroup* distroFrom) {
    const Ref<BezierGroup> shape = DataManager::getWeightedBezierGroup(name);
    shape->scalePointsY(-1);
    if (distroFrom) shape->matchDistroData(*distroFrom);
    return shape;
}

std::string keyOf(std::string_view label, bool front) {
    return std::string(label) + (front ? "1" : "0");
}

} // namespace

UnderwearHandler::UnderwearHandler(const Ref<ThreeDeePoint>& anchor, double thickness, const Palette& palette)
    : ThreeDeePart(anchor), _thickness(thickness) {
    const int sideMain = palette.getColor("side.main");
    const int sideBand = palette.getColor("side.band");
    const int sideStitch = palette.getColor("side.stitch");
    const int innerMain = blendColors(sideMain, palette.getColor("inner.main"), 0.75);
    const int innerBand = blendColors(sideMain, palette.getColor("inner.band"), 0.75);
    const int innerStitch = blendColors(sideMain, palette.getColor("inner.stitch"), 0.75);

    // Front and back hang from this point, half a thickness either way, so moving it alone slides
    // the whole garment.
    _slidePoint = make<ThreeDeePoint>(anchorPoint);
    _frontPoint = make<ThreeDeePoint>(_slidePoint, 0, -thickness / 2, 0);
    _backPoint = make<ThreeDeePoint>(_slidePoint, 0, thickness / 2, 0);

    _defaultShape = garment("U_underwear_default", nullptr);
    auto sampled = [](const Ref<BezierGroup>& shape) {
        return PointGroup::makeFromWeightedBezierGroup(*shape, true);
    };
    // Each blend feeds the next: plain to wide, then rumpled to that result, then that result to
    // contracted. At progress 0 each gives its first shape, so the full chain shows some rumpling
    // until the rumple blend reaches 1 and the plain or wide shape comes through.
    _pointGroup = make<PointGroupBlended>(sampled(_defaultShape),
                                          sampled(garment("U_underwear_wide", _defaultShape.get())));
    _rumpleWrapper =
        make<PointGroupBlended>(sampled(garment("U_underwear_rumpled", _defaultShape.get())), _pointGroup);
    _contractWrapper = make<PointGroupBlended>(_rumpleWrapper,
                                               sampled(garment("U_underwear_contract", _defaultShape.get())));
    _pointGroup->setProg(0);
    _rumpleWrapper->setProg(0);
    _contractWrapper->setProg(0);

    const Ref<ThreeDeeLooseShape> back = makePiece("main", false, -1, palette.getColor("inner.main"));
    const Ref<ThreeDeeLooseShape> front = makePiece("main", true, 1, palette.getColor("front.main"));
    _mainPiecesPrimary = {front, back};
    _mainPiecesAll = {front, back};
    // Walls cover the outline from segment 3 to 4, 1 to 2 and 5 round to 0; the stretches between
    // them stay open.
    makeSideSegments("main", *back, *front, 3, 4, innerMain, sideMain, 1, _mainPiecesAll);
    makeSideSegments("main", *back, *front, 1, 2, innerMain, sideMain, 1, _mainPiecesAll);
    makeSideSegments("main", *back, *front, 5, 0, innerMain, sideMain, 1, _mainPiecesAll);

    for (const std::string_view band : BANDS) {
        const Ref<ThreeDeeLooseShape> bandFront = makePiece(band, true, 1, palette.getColor("front.band"));
        const Ref<ThreeDeeLooseShape> bandBack = makePiece(band, false, -1, palette.getColor("inner.band"));
        _bandPiecesPrimary.push(bandFront);
        _bandPiecesPrimary.push(bandBack);
        _bandPiecesAll.push(bandFront);
        _bandPiecesAll.push(bandBack);
        makeSideSegments(band, *bandBack, *bandFront, 0, 1, innerBand, sideBand, -1, _bandPiecesAll);
        makeSideSegments(band, *bandBack, *bandFront, 2, 3, innerBand, sideBand, -1, _bandPiecesAll);
    }

    for (const std::string_view seam : SEAMS) {
        const auto dots =
            make<ThreeDeeDottedPathFromPointSet>(_frontPoint, *_pointGroup->getSet(seam),
                                                 DotStyle{.orientation = signedAxisY(1),
                                                          .axisA = Vector3D::X_AXIS,
                                                          .axisB = Vector3D::Z_AXIS,
                                                          .color = palette.getColor("front.stitch"),
                                                          .radius = DOT_RADIUS});
        _stitchPieces.push(dots);
        _stitchToBezierUpdateHash.addObject(keyOf(seam, true), dots);
    }

    const BezierPath& main = *_defaultShape->getPath("main");
    for (const WallStitch& stitch : WALL_STITCHES) {
        const auto strip =
            make<ThreeDeeDottedStrip>(_slidePoint, Point2d{-thickness / 2, 0}, Point2d{thickness / 2, 0},
                                      DotStyle{.orientation = {stitch.sign * std::cos(stitch.angle), 0,
                                                               stitch.sign * std::sin(stitch.angle)},
                                               .axisA = Vector3D::Y_AXIS,
                                               .axisB = Vector3D::Z_AXIS,
                                               .color = sideStitch,
                                               .radius = DOT_RADIUS},
                                      DotSpacing{.spacing = 15, .startInset = 15, .endInset = 15});
        strip->setColors(sideStitch, innerStitch);
        _stitchPieces.push(strip);
        // The index comes from the default shape and is reused for whichever group is drawn later,
        // which relies on them all being sampled alike.
        _sideStitchHandlers.push({strip, "main", main.getPointIndexForSegIndex(stitch.segment)});
    }

    // Main pieces go to the back layer, bands between and stitches in front. customRender moves
    // pieces with the same three calls, so a change here has to be made there too.
    for (const Ref<ThreeDeeLooseShape>& piece : _mainPiecesAll)
        addBgClip(piece);
    for (const Ref<ThreeDeeLooseShape>& piece : _bandPiecesAll)
        addPart(piece);
    for (const Ref<ThreeDeeDots>& stitch : _stitchPieces)
        addFgClip(stitch);
    onPointGroupUpdate(*_pointGroup, thickness);
}

UnderwearHandler::~UnderwearHandler() = default;

// Makes one flat outline on the front or back point and files it for updates. Its points must keep
// the set's order, since they are later rewritten by index.
Ref<ThreeDeeLooseShape> UnderwearHandler::makePiece(std::string_view label, bool front, int sideFlip,
                                                    int color) {
    const Ref<PointSet> set = _pointGroup->getSet(label);
    const Ref<ThreeDeeLooseShape> piece = ThreeDeeLooseShape::makeFromPoints(
        front ? _frontPoint : _backPoint, set->getPoints(), Vector3D::X_AXIS, Vector3D::Z_AXIS);
    piece->setFirstVertexRenderFrac(_defaultShape->getPath(label)->initialVertexFrac);
    piece->setColor(color);
    piece->setOneSided(false);
    piece->setSideFlip(sideFlip);
    piece->setSideCheckIndices(piece->numPoints() - 1, 0, 1);
    _pieceToPointSet.addObject(keyOf(label, front), piece);
    return piece;
}

/// The walls share the faces' points, so they follow them.
void UnderwearHandler::makeSideSegments(std::string_view label, const ThreeDeeLooseShape& back,
                                        const ThreeDeeLooseShape& front, int fromSeg, int toSeg,
                                        int outerColor, int innerColor, int sideFlip,
                                        Array<Ref<ThreeDeeLooseShape>>& into) {
    const BezierPath& path = *_defaultShape->getPath(label);
    const int count = back.numPoints();
    const int from = path.getPointIndexForSegIndex(fromSeg);
    int to = path.getPointIndexForSegIndex(toSeg);
    // A stretch that runs past the end wraps: with 60 points, from 50 to 0 becomes 50 to 60, and
    // the last wall joins points 59 and 0.
    if (to < from) to += count;
    for (int i = from; i < to; ++i) {
        const int a = wrapIndex(i, count);
        const int b = wrapIndex(i + 1, count);
        const auto wall = make<ThreeDeeLooseShape>(
            ThreeDeePointList{back.getPoint(a), back.getPoint(b), front.getPoint(b), front.getPoint(a)});
        wall->setSideFlip(sideFlip);
        // Callers pass the inner mix as outerColor and the side colour as innerColor, so setColors
        // gets the side colour first, as it does for the stitch strips.
        wall->setColors(innerColor, outerColor);
        wall->setOneSided(false);
        wall->setSideCheckIndices(3, 0, 1);
        into.push(wall);
    }
}

// Writes a group into the drawn pieces. The group must carry the set named by the wall stitches,
// and at least as many points in each set as its piece has.
void UnderwearHandler::onPointGroupUpdate(const PointGroup& group, double thickness) {
    _thickness = thickness;
    _frontPoint->y = -thickness / 2;
    _backPoint->y = thickness / 2;
    for (int s = 0; s < group.numSets(); ++s) {
        const std::string_view label = group.getLabels()[s];
        const PointSet& set = *group.getSets()[s];
        for (const bool front : {false, true}) {
            const std::string key = keyOf(label, front);
            if (const Ref<ThreeDeeLooseShape>* piece = _pieceToPointSet.find(key)) {
                const ThreeDeePointList& points = (*piece)->points();
                // The outline's y becomes z. Depth stays 0 here, since the front or back point
                // already supplies it.
                for (int i = 0; i < points.count(); ++i)
                    points[i]->setCoords(set.getPoints()[i].x, 0, set.getPoints()[i].y);
            }
            if (const Ref<ThreeDeeDottedPathFromPointSet>* seam = _stitchToBezierUpdateHash.find(key))
                (*seam)->updateFromPointSet(set);
        }
    }
    for (const SideStitch& stitch : _sideStitchHandlers) {
        const Point2d place = group.getSet(stitch.setName)->getPoints()[stitch.index];
        // A strip is laid out in y and z only, so its ends span the thickness at the sample's
        // height and the offset carries it sideways to x.
        stitch.strip->updateFromEndPoints({-thickness / 2, place.y}, {thickness / 2, place.y});
        stitch.strip->setDotOffset(Vector3D::X_AXIS, place.x);
    }
}

void UnderwearHandler::blendToFace(double prog, double thickness) {
    // A repeated progress does nothing, even with a new thickness; updateThickness serves that.
    // _currProg starts at -1 so that a first call with 0 gets through.
    if (prog == _currProg) return;
    _currProg = prog;
    _pointGroup->setProg(prog);
    onPointGroupUpdate(*_pointGroup, thickness);
}

void UnderwearHandler::setContract(double amount, double thickness) {
    _contractProg = amount;
    _contractWrapper->setProg(amount);
    onPointGroupUpdate(*_contractWrapper, thickness);
}

void UnderwearHandler::updateThickness(double thickness) {
    onPointGroupUpdate(*_pointGroup, thickness);
}

/// They slide up from below, smoothing out; loose on the letter at first, they settle over the last part.
void UnderwearHandler::setIntroProg(double prog, double thickness) {
    // At progress 0.425 the slide is half done and settling is still 0; at 0.925 the slide is over
    // and settling is half done.
    const double slide = clampToUnit(prog / SETTLE_FROM);
    const double settle = clampToUnit((prog - SETTLE_FROM) / (1 - SETTLE_FROM));
    _slidePoint->z = SLIDE_DEPTH * curveEaseOut(slide) - SLIDE_DEPTH;
    // Has to come before setContract, which redraws the chain. The rumple eases over the whole
    // intro, not just the slide, and any contraction is reset to 0.
    _rumpleWrapper->setProg(curveEaseIn(prog));
    setContract(0, thickness + LOOSE_FIT - LOOSE_FIT * curveEaseIn(settle));
}

void UnderwearHandler::setHideBackShapes(bool hide) {
    for (const Ref<ThreeDeeLooseShape>& piece : _mainPiecesAll)
        piece->setOneSided(hide);
    for (const Ref<ThreeDeeLooseShape>& piece : _bandPiecesAll)
        piece->setOneSided(hide);
    for (const Ref<ThreeDeeDots>& stitch : _stitchPieces)
        stitch->setOneSided(hide);
}

/// What faces the viewer is drawn over the letter, what faces away behind it.
void UnderwearHandler::customRender(const ThreeDeeTransform& transform) {
    // Parents first: front and back hang from the slide point, and the outlines from those two.
    // The shared points must be placed before any wall is drawn.
    _slidePoint->customLocate(transform);
    _frontPoint->customLocate(transform);
    _backPoint->customLocate(transform);
    for (const auto& piece : _mainPiecesPrimary)
        piece->customLocatePoints(transform);
    for (const auto& piece : _bandPiecesPrimary)
        piece->customLocatePoints(transform);
    for (const Ref<ThreeDeeDots>& stitch : _stitchPieces)
        stitch->locateAndRender(transform);
    for (const Ref<ThreeDeeLooseShape>& piece : _mainPiecesAll) {
        piece->customRender(transform);
        // A piece changes container only when the side it shows no longer matches where it is, and
        // it comes back to the layer the constructor gave it.
        const bool facing = piece->getSideCheck() == 1;
        if (facing && piece->parent() == bgContainer.get())
            addBgClip(piece);
        else if (!facing && piece->parent() == this)
            bgContainer->addBgClip(piece);
    }
    for (const Ref<ThreeDeeLooseShape>& piece : _bandPiecesAll) {
        piece->customRender(transform);
        const bool facing = piece->getSideCheck() == 1;
        if (facing && piece->parent() == bgContainer.get())
            addPart(piece);
        else if (!facing && piece->parent() == this)
            bgContainer->addPart(piece);
    }
    for (const Ref<ThreeDeeDots>& stitch : _stitchPieces) {
        const bool facing = stitch->sideCheck() == 1;
        if (facing && stitch->parent() == bgContainer.get())
            addFgClip(stitch);
        else if (!facing && stitch->parent() == this)
            bgContainer->addFgClip(stitch);
    }
    updateDepths();
    bgContainer->updateDepths();
}

// U_Shadow

U_Shadow::U_Shadow(const Ref<ThreeDeePoint>& floor, const U_MotionManager& motion, int color)
    : ThreeDeeLooseShape(ThreeDeePointList{make<ThreeDeePoint>(floor), make<ThreeDeePoint>(floor),
                                           make<ThreeDeePoint>(floor), make<ThreeDeePoint>(floor)},
                         Vector3D::Z_AXIS),
      _motion(motion) {
    setColor(color);
}

/// The corners run left front, left back, right back, right front.
void U_Shadow::setThickness(double thickness) {
    // With a thickness of 60 the front corners sit at y -30 and the back ones at 30; z is not set
    // here, so the patch stays flat on the floor point.
    getPoint(0)->y = getPoint(3)->y = -thickness / 2;
    getPoint(1)->y = getPoint(2)->y = thickness / 2;
}

void U_Shadow::updateAndRender(const ThreeDeeTransform& transform) {
    // Read afresh on each call, so the patch follows the letter as it moves; the motion manager is
    // held by reference and must outlive the shadow. The new x values have to be in before the
    // points are placed.
    const FloatPair extent = _motion.getBoundsX();
    getPoint(0)->x = getPoint(1)->x = extent.a;
    getPoint(2)->x = getPoint(3)->x = extent.b;
    customLocatePoints(transform);
    customRender(transform);
}

} // namespace quillory::letter_u
