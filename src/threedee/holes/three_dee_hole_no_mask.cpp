/*
 * Draws holes without a mask, by working out the visible part of the floor as a shape of its own.
 * One class lays it over a full disc in the wall's colour, the other fills floor and wall in a
 * single shape. Both redraw at every render, as the overlap shifts with the view.
 */
#include "threedee/holes/three_dee_hole_no_mask.h"

#include "threedee/forms/disc_outline.h"
#include "threedee/holes/hole_outline.h"

namespace quillory {

ThreeDeeHoleNoMask::ThreeDeeHoleNoMask(const Ref<ThreeDeePoint>& anchor, double radius, double holeDepth,
                                       Vector3D orientation, int pointsPerArc)
    : ThreeDeePart(anchor), outerDisc(make<ThreeDeeDisc>(anchorPoint, radius, orientation)),
      _pointsPerArc(pointsPerArc) {
    setHoleDepth(holeDepth, orientation);
    addChild(outerDisc);
    addChild(_floor);
}

void ThreeDeeHoleNoMask::setHoleDepth(double holeDepth, Vector3D orientation) {
    _holeDepth = holeDepth;
    _floorCenter.setCoords(orientation * -holeDepth);
}

// The rim changes on the disc itself, while the floor's colour is only kept here and shows from
// the next render.
void ThreeDeeHoleNoMask::setColors(int rimColor, int floorColor) {
    outerDisc->setColor(rimColor);
    _floorColor = floorColor;
}

void ThreeDeeHoleNoMask::customRender(const ThreeDeeTransform& transform) {
    // The disc goes first, because squish() and rote() below read its values for this view.
    outerDisc->locateAndRender(transform);
    _floorCenter.customLocate(transform);

    // The floor is not shrunk by its distance, so that its outer edge lies on the rim.
    const double radius = getRadius() * anchorDepth();
    const HoleOutline outline(outerDisc->anchorPoint->vPoint(), _floorCenter.vPoint(), radius, squish(),
                              rote(), _pointsPerArc);
    _floor->graphics().clear();
    outline.fillFloor(_floor->graphics(), _floorColor);
}

ThreeDeeSimpleHole::ThreeDeeSimpleHole(const Ref<ThreeDeePoint>& anchor, int pointsPerArc, double radius,
                                       double rimThickness, int rimColor, int floorColor,
                                       Vector3D orientation)
    : ThreeDeeElement(anchor, radius), _normal(anchorPoint, orientation), _rimThickness(rimThickness),
      _rimColor(rimColor), _floorColor(floorColor), _pointsPerArc(pointsPerArc) {}

void ThreeDeeSimpleHole::customRender(const ThreeDeeTransform& transform) {
    _normal.customLocate(transform);

    const Point2d opening = anchorOnScreen();
    // The normal's offset on screen is reversed and stretched: an offset of (2, 0) and a thickness
    // of 10 put the floor at (-20, 0) from the opening.
    const Point2d floor = opening - (_normal.vPoint() - opening) * _rimThickness;
    const HoleOutline outline(opening, floor, r * anchorDepth(), squishOfDisc(*anchorPoint, _normal),
                              roteOfDisc(*anchorPoint, _normal), _pointsPerArc);
    graphics().clear();
    outline.fillFloor(graphics(), _floorColor);
    outline.fillWall(graphics(), _rimColor);
}

} // namespace quillory
