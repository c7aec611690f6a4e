/*
 * Draws shaded discs where fingers press and masks them to the outline of a guide shape. Spots
 * last one frame: they are cleared, added again for each touch, then squashed and turned by
 * customRender to lie in the face's plane. Cleared shapes go into a pool and are used again.
 */
#include "letters/framework/letter/display_letter_touch_layer.h"

#include "display/color_tools.h"
#include "display/gradient_util.h"

namespace quillory {

DisplayLetterTouchLayer::DisplayLetterTouchLayer(const Ref<ThreeDeePoint>& root,
                                                 Ref<ThreeDeeLooseShape> guideShape)
    : _rootPt(root), _normalPt(root, 0, 1, 0), _guideShape(std::move(guideShape)),
      _touchSpotMask(addChild(make<Shape>())) {
    setTextureMask(_touchSpotMask.get());
}

void DisplayLetterTouchLayer::stepTouch(double depth, Point2d finger, double factor) {
    const Ref<Shape>& spot = _activeTouchSpots.push(addChild(getNewTouchSpot(depth, factor)));
    spot->setPosition(finger);
}

Ref<Shape> DisplayLetterTouchLayer::getNewTouchSpot(double depth, double factor) {
    Ref<Shape> spot = _unusedTouchSpots.isEmpty() ? make<Shape>() : _unusedTouchSpots.pop();
    // A pooled shape still carries its last drawing, squash and turn. Its old position is
    // overwritten by stepTouch.
    spot->graphics().clear();
    spot->setScaleXY(1);
    spot->setRotation(0);

    // At depth 1 the hollow takes 5% of the side colour and the rim 7.5%; the gradient ends in the
    // plain face colour, so the disc has no visible edge.
    const int hollow = blendColors(_faceColor, _sideColor, 0.05 * depth);
    const int rim = blendColors(_faceColor, _sideColor, 0.075 * depth);
    // A factor of 0.5 gives radius 45, a disc 90 wide that starts at -45 and so is centred on the
    // finger.
    const double radius = SPOT_RADIUS * factor;
    GradientUtil::createRadialGradientDisc(
        spot->graphics(), {.width = 2 * radius, .height = 2 * radius, .x = -radius, .y = -radius},
        {hollow, hollow, rim, rim, _faceColor}, {0, 50, 100, 110, 255});
    return spot;
}

void DisplayLetterTouchLayer::clearAllTouchSpots() {
    for (const Ref<Shape>& spot : _activeTouchSpots)
        removeChild(*spot);
    _unusedTouchSpots.concat(_activeTouchSpots);
    _activeTouchSpots.clear();
}

void DisplayLetterTouchLayer::customRender(const ThreeDeeTransform& transform) {
    // Cleared before the early return, so that no old outline stays behind once the last spot is
    // gone.
    _touchSpotMask->graphics().clear();
    if (_activeTouchSpots.isEmpty()) return;
    laySpotsOnFace(transform);
    drawMask();
}

void DisplayLetterTouchLayer::laySpotsOnFace(const ThreeDeeTransform& transform) {
    // Only the normal's end is located here; the root is read as it stands, so it must already be
    // located with the same transform.
    _normalPt.customLocate(transform);
    const double angle = angleBetweenPoints(_normalPt.vPoint(), _rootPt->vPoint());
    const double squash = point3dLength(_normalPt.pPoint()) - point3dLength(_rootPt->pPoint());
    for (const Ref<Shape>& spot : _activeTouchSpots) {
        // The squash narrows the disc along its own x axis, and the turn then lines that axis up
        // with the normal's direction on screen.
        spot->setScaleX(squash);
        spot->setRadRote(angle);
    }
}

void DisplayLetterTouchLayer::drawMask() {
    Graphics& mask = _touchSpotMask->graphics();
    mask.beginFill(0x000000);
    // The start vertex is a fraction of the point count, cut to a whole number: 0.25 of 10 points
    // gives vertex 2.
    mask.setFirstRenderVertex(
        truncateToInt(_guideShape->getFirstVertexRenderFrac() * _guideShape->numPoints()));
    tracePoints(mask, _guideShape->points());
}

} // namespace quillory
