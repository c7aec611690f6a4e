/*
 * Builds a slab whose faces and sides share two rings of points, one for the front and one for the
 * back. Moving or locating the rings therefore moves every face and side, and drawing needs no
 * further placing. Outline changes set the points in the plane of the first two axes, and the
 * thickness then spreads the rings along the third. Both ways of rendering go through one draw
 * step, which differs only in whether surfaces are cleared.
 */
#include "threedee/solids/three_dee_thick_shape.h"

#include "geometry/points/point_set.h"

namespace quillory {

ThreeDeeThickShape::ThreeDeeThickShape(const Ref<ThreeDeePoint>& anchor, const PointSet& outline,
                                       double thickness, Vector3D axisX, Vector3D axisY, Vector3D axisZ,
                                       int firstVertex)
    : ThreeDeePart(anchor), frontPoints(make<ThreeDeePointSet>(anchorPoint, outline.numPoints())),
      backPoints(make<ThreeDeePointSet>(anchorPoint, outline.numPoints())), _axisX(axisX), _axisY(axisY),
      _axisZ(axisZ), _thickness(thickness), _knockedOut(BoolArray::filled(outline.numPoints())) {
    for (int i = 0; i < outline.numPoints(); ++i) {
        // The last side closes the outline: with 4 points, side 3 joins points 3 and 0.
        const int next = (i + 1) % outline.numPoints();
        sides.push(addFgClip(make<ThreeDeeLooseShape>(ThreeDeePointList{
            frontPoints->get(i), frontPoints->get(next), backPoints->get(next), backPoints->get(i)})));
        sides.last()->setOneSided(true);
    }
    for (const Ref<ThreeDeeLooseShape>& face : {front, back}) {
        face->setOneSided(true);
        face->spaceOutSideCheckIndices();
        addFgClip(face);
    }
    setFacesSideFlip(1);
    updatePoints(outline, firstVertex);
}

void ThreeDeeThickShape::setThickness(double thickness) {
    _thickness = thickness;
    for (int i = 0; i < numSides(); ++i) {
        // The slab is centred on its anchor, so a thickness of 6 puts the front at -3 and the back
        // at 3.
        frontPoints->get(i)->setCoord(_axisZ, -thickness / 2);
        backPoints->get(i)->setCoord(_axisZ, thickness / 2);
    }
    frontPoints->fuseInitCoords();
    backPoints->fuseInitCoords();
}

void ThreeDeeThickShape::updatePoints(const PointSet& outline, int firstVertex) {
    for (ThreeDeeLooseShape* face : {front.get(), back.get()}) {
        face->graphics().setFirstRenderVertex(firstVertex);
        for (int i = 0; i < numSides(); ++i)
            face->getPoint(i)->setPlanarCoords(outline.getWrappedPoint(i), _axisX, _axisY);
    }
    // Setting the thickness again gives the points their third coordinate and fuses them, so it
    // has to come after the planar coordinates.
    setThickness(_thickness);
}

void ThreeDeeThickShape::setColors(int faceColor, int sideColor) {
    front->setColor(faceColor);
    back->setColor(faceColor);
    for (const Ref<ThreeDeeLooseShape>& side : sides)
        side->setColor(sideColor);
}

void ThreeDeeThickShape::setSideFlip(int flip) {
    for (const Ref<ThreeDeeLooseShape>& side : sides)
        side->setSideFlip(flip);
    setFacesSideFlip(flip);
}

void ThreeDeeThickShape::setFacesSideFlip(int flip) {
    // Both rings run in the same order, so seen from outside one winds the opposite way to the
    // other and needs the opposite flip.
    front->setSideFlip(-flip);
    back->setSideFlip(flip);
}

void ThreeDeeThickShape::setPermanentFaceVisible(int face) {
    _hasPermanentFace = true;
    // The one-sided test is switched off so that the chosen face is drawn even when it is turned
    // away. A value other than 1 or -1 hides both.
    front->setOneSided(false);
    back->setOneSided(false);
    front->setVisible(face == 1);
    back->setVisible(face == -1);
}

void ThreeDeeThickShape::customRender(const ThreeDeeTransform& transform) {
    draw(transform, true);
}

void ThreeDeeThickShape::drawSidesToTarget(const ThreeDeeTransform& transform, Graphics& sideTarget,
                                           Graphics& frontTarget, Graphics& backTarget) {
    for (const Ref<ThreeDeeLooseShape>& side : sides)
        side->setDrawTarget(sideTarget);
    front->setDrawTarget(frontTarget);
    back->setDrawTarget(backTarget);
    // All the sides draw into one surface, so clearing before each would wipe out the sides drawn
    // earlier.
    draw(transform, false);
}

void ThreeDeeThickShape::draw(const ThreeDeeTransform& transform, bool clearFirst) {
    frontPoints->customLocate(transform);
    backPoints->customLocate(transform);
    for (int i = 0; i < numSides(); ++i)
        if (!_knockedOut[i]) sides[i]->drawShape(clearFirst);
    // Visibility is consulted only once a permanent face is set. Until then both faces are handed
    // over, and their one-sided test decides.
    for (ThreeDeeLooseShape* face : {front.get(), back.get()})
        if (!_hasPermanentFace || face->visible()) face->drawShape(clearFirst);
}

} // namespace quillory
