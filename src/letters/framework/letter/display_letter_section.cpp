/*
 * Turns one outline into a slab: a strip for each segment of the skeleton, a front face and, on
 * request, a back face. All of them share the skeleton's points, so moving a point reshapes the
 * strips and faces that use it at the next render. The front lies at y = -thickness / 2 and the
 * back at thickness / 2, so a larger y is deeper into the letter. For touches, preTouch flattens
 * the front once, and stepTouch then dents it for each finger; without the first call old dents
 * would stay.
 */
#include "letters/framework/letter/display_letter_section.h"

#include "letters/framework/letter/display_letter_touch_layer.h"
#include "letters/framework/letter/letter_texture_ids.h"
#include "runtime/settings.h"
#include "timing/curves.h"

namespace quillory {
namespace {

// How far y moves at a factor of 1 where the curve reaches 1. On a letter 40 thick that takes the
// front from -20 to 0.
constexpr double DENT_DEPTH = 20;

/// The back face bulges by this share of a dent.
constexpr double BACK_BULGE = 1.0 / 6;

Ref<ThreeDeeLooseShape> makeFace(const Ref<ThreeDeePointSet>& points) {
    auto face = make<ThreeDeeLooseShape>(points);
    face->graphics().setTextureAlignID(LetterTextureIds::LETTER_FACE_TEXALIGN_ID);
    return face;
}

/// Whether the eye sees the plane of a check triangle from the letter's front.
bool isSeenFromFront(ThreeDeePointSet& triangle, const ThreeDeeTransform& transform) {
    // The points must be placed first, since vPoint() below reads the result.
    triangle.customLocate(transform);
    const Point2d corner = triangle[0]->vPoint();
    // The sign of the cross product tells which way round the triangle appears. Edges of (10, 0)
    // and (10, -10) give -100, which counts as seen. A plane seen exactly edge-on gives 0 and
    // counts as seen too.
    return cross(triangle[1]->vPoint() - corner, triangle[2]->vPoint() - corner) <= 0;
}

// A face turned away is cleared, not just skipped, or its last outline would stay on the screen.
void renderFace(ThreeDeeLooseShape& face, bool shows) {
    if (shows)
        face.render();
    else
        face.graphics().clear();
}

/// Dents of several fingers combine by taking the deepest.
double getPointYUnderTouch(const ThreeDeePoint& point, Point2d finger, double factor, double thickness) {
    const double radius = DisplayLetterTouchLayer::SPOT_RADIUS * factor;
    const double distance = pointDistance(point.vPoint(), finger);
    // A factor of 0 makes the radius 0, so every point leaves here before the division.
    if (distance >= radius) return point.y;
    // With a thickness of 40, a factor of 0.5 and the curve at 1, the dent reaches -20 + 10 = -10.
    // A point that another finger has already pressed to -5 stays there.
    return std::max(point.y, -thickness / 2 + DENT_DEPTH * factor * Curves::scurve(1 - distance / radius));
}

} // namespace

// The sides and the front face come first, because the touch layer is built on that face and
// arrangePoints writes to it. Without touch spots in the settings the layer stays null, hence the
// tests for it below.
DisplayLetterSection::DisplayLetterSection(const Ref<ThreeDeePoint>& anchor, const Ref<BezierPath>& path)
    : skeleton(anchor, path) {
    createSidesFromSkeleton();
    if (AlphabetSettings::DO_TOUCH_SPOTS)
        _touchSpotLayer = _frontShell->addChild(make<DisplayLetterTouchLayer>(anchor, _frontShape));
    arrangePoints(path);
}

// Three corners of a flat triangle across the letter at y = 0, which setThickness moves into the
// plane of a face. They share the skeleton's anchor and so turn with the letter.
ThreeDeePointSet DisplayLetterSection::makeSideCheckPoints() const {
    return {skeleton.getAnchorPoint(), Point3dArray{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}};
}

void DisplayLetterSection::createSidesFromSkeleton() {
    // Strip, segment and knock-out flag share one index, so the two arrays must grow together.
    for (int i = 0; i < skeleton.numSegments(); ++i) {
        const auto& side = _sideShapes.push(make<ThreeDeeLooseShape>(skeleton.getSidePointsForSegment(i)));
        side->setOneSided(true);
        side->graphics().setTextureAlignID(LetterTextureIds::LETTER_SIDE_TEXALIGN_ID);
        _knockOutIndices.push(false);
    }
    _frontShape = _frontShell->addChild(makeFace(getFrontPoints()));
}

// The strips are made once, in the constructor. A new path moves them but adds or removes none.
void DisplayLetterSection::arrangePoints(const Ref<BezierPath>& path) {
    skeleton.setPathAndArrangePoints(path);
    _frontShape->setFirstVertexRenderFrac(path->initialVertexFrac);
}

void DisplayLetterSection::setThickness(double thickness) {
    skeleton.setThickness(thickness);
    // The check planes follow the faces. Under perspective the front and back can turn edge-on at
    // different angles, so each needs its own.
    _frontSideCheckPoints.setY(-thickness / 2);
    _backSideCheckPoints.setY(thickness / 2);
}

void DisplayLetterSection::createBackShape() {
    if (_backShape) return;
    _backShape = makeFace(getBackPoints());
    // The colour may have been set before there was a back face to take it.
    _backShape->setColor(_backColor);
}

void DisplayLetterSection::customRender(const ThreeDeeTransform& transform) {
    // The shapes draw from the skeleton's points, so these must be brought up to date before
    // anything is rendered.
    skeleton.update(transform);
    for (int i = 0; i < _sideShapes.count(); ++i)
        if (!_knockOutIndices[i]) _sideShapes[i]->render();
    renderFace(*_frontShape, isSeenFromFront(_frontSideCheckPoints, transform));
    // The back face shows when its plane is seen from behind, hence the negation.
    if (_backShape) renderFace(*_backShape, !isSeenFromFront(_backSideCheckPoints, transform));
    if (_touchSpotLayer) _touchSpotLayer->customRender(transform);
}

void DisplayLetterSection::setFaceColor(int color) {
    _frontShape->setColor(color);
    if (_touchSpotLayer) _touchSpotLayer->setFaceColor(color);
}

void DisplayLetterSection::setSideColor(int color) {
    if (_touchSpotLayer) _touchSpotLayer->setSideColor(color);
    // A knocked-out side is passed over and keeps its earlier colour.
    for (int i = 0; i < _sideShapes.count(); ++i)
        if (!_knockOutIndices[i]) _sideShapes[i]->setColor(color);
}

void DisplayLetterSection::setBackColor(int color) {
    _backColor = color;
    if (_backShape) _backShape->setColor(color);
}

void DisplayLetterSection::setSideVisible(int sourceIndex, bool visible) {
    // One source segment can cover several strips. If source point 2 maps to shape index 6 and
    // point 3 to 9, strips 6, 7 and 8 change. The cap keeps the loop inside the array.
    const int end = std::min(skeleton.getShapeIndexForPointIndex(sourceIndex + 1), _sideShapes.count());
    for (int i = skeleton.getShapeIndexForPointIndex(sourceIndex); i < end; ++i) {
        _sideShapes[i]->setVisible(visible);
        _knockOutIndices[i] = !visible;
    }
}

void DisplayLetterSection::makeVisible(bool visible) {
    _visible = visible;
    _frontShape->setVisible(visible);
    if (_touchSpotLayer) _touchSpotLayer->setVisible(visible);
    // The knock-out flags outlast hiding, so a section shown again still lacks the sides that were
    // taken out.
    for (int i = 0; i < _sideShapes.count(); ++i)
        _sideShapes[i]->setVisible(visible && !_knockOutIndices[i]);
}

bool DisplayLetterSection::hitTestPoint(double x, double y, bool shapeFlag) const {
    const auto isHit = [=](const auto& shape) { return shape->hitTestPoint(x, y, shapeFlag); };
    return isHit(_frontShape) || std::ranges::any_of(_sideShapes, isHit);
}

// The skeleton chooses the indices and the face supplies the points, so the same call for the back
// gives the points opposite these.
ThreeDeePointList DisplayLetterSection::getFrontPointsBetweenSourceIndices(int from, int to,
                                                                           bool includeEnd) const {
    return skeleton.getFacePointsBetweenSourceIndices(from, to, *getFrontPoints(), includeEnd);
}

ThreeDeePointList DisplayLetterSection::getBackPointsBetweenSourceIndices(int from, int to,
                                                                          bool includeEnd) const {
    return skeleton.getFacePointsBetweenSourceIndices(from, to, *getBackPoints(), includeEnd);
}

ThreeDeePointList DisplayLetterSection::getFrontPointsBetweenLabels(std::string_view from,
                                                                    std::string_view to,
                                                                    bool includeEnd) const {
    return skeleton.getPointsBetweenLabels(from, to, *getFrontPoints(), includeEnd);
}

ThreeDeePointList DisplayLetterSection::getBackPointsBetweenLabels(std::string_view from, std::string_view to,
                                                                   bool includeEnd) const {
    return skeleton.getPointsBetweenLabels(from, to, *getBackPoints(), includeEnd);
}

// Strips lie between points, so the one that starts at the end point is left out: from face point
// 4 to 7 the strips are 4, 5 and 6.
DisplayLetterSection::Sides
DisplayLetterSection::getSideShapesBetweenPointsByLabel(std::string_view from, std::string_view to) const {
    return skeleton.getPointsBetweenLabels(from, to, _sideShapes, false);
}

DisplayLetterSection::Sides DisplayLetterSection::getSideShapesBetweenPointsByIndex(int from, int to) const {
    return skeleton.getFacePointsBetweenSourceIndices(from, to, _sideShapes, false);
}

// Called before the fingers of a step are applied. True means that dents were flattened, so the
// section has changed even if no finger touches it now.
bool DisplayLetterSection::preTouch(double thickness) {
    if (_touchSpotLayer) _touchSpotLayer->clearAllTouchSpots();
    // The comparison is exact, so `thickness` must be the very value last given to setThickness;
    // another would make a flat face look dented.
    const bool wasDented =
        std::ranges::any_of(*getFrontPoints(), [=](const auto& point) { return point->y != -thickness / 2; });
    // Only the skeleton is reset, since the check planes do not move with a dent.
    if (wasDented) skeleton.setThickness(thickness);
    return wasDented;
}

// `depth` goes only to the touch-spot layer; the width and depth of the dent come from `factor`.
// Distances use the points' projected places, so these must have been located before.
bool DisplayLetterSection::stepTouch(Point2d finger, double depth, double factor, double thickness) {
    if (_touchSpotLayer) _touchSpotLayer->stepTouch(depth, finger, factor);
    bool moved = false;
    for (int i = 0; i < skeleton.numSegments(); ++i) {
        ThreeDeePoint& front = *skeleton.getFrontPoint(i);
        const double dentedY = getPointYUnderTouch(front, finger, factor, thickness);
        // The point is out of reach or already at least as deep, so it does not count as moved.
        if (dentedY == front.y) continue;
        front.y = dentedY;
        // With a thickness of 40, a front point pressed from -20 to -2 pushes its partner at the
        // back from 20 to 20 + 18 / 6 = 23.
        skeleton.getBackPoint(i)->y = thickness / 2 + (dentedY + thickness / 2) * BACK_BULGE;
        moved = true;
    }
    return moved;
}

} // namespace quillory
