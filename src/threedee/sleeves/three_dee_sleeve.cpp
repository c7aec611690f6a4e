/*
 * Builds the facets of a tube over lattice points that neighbouring facets share, and keeps two
 * lists of them: all that were made, in a fixed order, and those that are drawn. Colours and
 * facing go to the full list, so a hidden facet is up to date when it is shown again. Rendering
 * locates the lattice once and then draws the shown list. Caps join both lists when they are made.
 */
#include "threedee/sleeves/three_dee_sleeve.h"

#include <algorithm>

namespace quillory {
namespace {

ThreeDeeSleeve::Facet makePlainShape(const Ref<ThreeDeePoint>&, SharedPoints points) {
    return make<ThreeDeeLooseShape>(std::move(points));
}

} // namespace

ThreeDeeSleeve::ThreeDeeSleeve(const Ref<ThreeDeePoint>& anchor, Ref<ThreeDeeSleeveLattice> lattice,
                               SleeveFacets facets, OpenSides openSides)
    : ThreeDeeSleeve(anchor, std::move(lattice), facets, makePlainShape, openSides) {}

ThreeDeeSleeve::ThreeDeeSleeve(const Ref<ThreeDeePoint>& anchor, Ref<ThreeDeeSleeveLattice> sleeveLattice,
                               SleeveFacets facets, MakeSideShape makeSideShape, OpenSides openSides)
    : ThreeDeePart(anchor), lattice(std::move(sleeveLattice)), _facets(facets),
      _makeSideShape(makeSideShape) {
    // The lattice is made before this part has a point of its own, so its spine can be hung on
    // that point only here.
    lattice->setAnchorPoint(anchorPoint);
    // Segment, then side, then half: `getSide` computes its index from this order, so the two must
    // change together.
    for (int segment = 0; segment < numSegs(); ++segment) {
        for (int side = 0; side < numSides(); ++side) {
            // The list holds side numbers, so a side named in it is open along the whole tube.
            const bool open = std::ranges::find(openSides, side) != openSides.end();
            if (facets == SleeveFacets::Quads) {
                addFacet(lattice->getSidePoints(segment, side), open);
            } else {
                addFacet(lattice->getTriangleSidePoints(segment, side, false), open);
                addFacet(lattice->getTriangleSidePoints(segment, side, true), open);
            }
        }
    }
}

ThreeDeeSleeve::Facet ThreeDeeSleeve::makeFacet(ThreeDeePointList points) {
    Facet shape = _makeSideShape(anchorPoint, std::move(points));
    shape->setOneSided(true);
    // Open facets are listed here too. Leaving one out would shift the index of every facet after
    // it.
    _sideShapes.push(shape);
    return shape;
}

ThreeDeeSleeve::Facet ThreeDeeSleeve::addSideShape(ThreeDeePointList points) {
    Facet shape = makeFacet(std::move(points));
    _sidesForRender.push(shape);
    return shape;
}

void ThreeDeeSleeve::addFacet(ThreeDeePointList points, bool open) {
    if (open) {
        makeFacet(std::move(points));
        return;
    }
    addPart(addSideShape(std::move(points)));
}

void ThreeDeeSleeve::makeBaseCap() {
    baseCap = addFgClip(addSideShape(getSegmentPoints(0).copy()));
    // Both caps list their ring in the same direction, so without the flip the base cap would face
    // into the tube, while the end cap faces out of it.
    baseCap->setSideFlip(-1);
}

void ThreeDeeSleeve::makeEndCap() {
    endCap = addFgClip(addSideShape(getSegmentPoints(numSegs()).copy()));
}

const ThreeDeeSleeve::Facet& ThreeDeeSleeve::getSide(int segment, int side, int half) const {
    // With 4 sides, segment 2 and side 1 give quad 9. Among triangles its halves are shapes 18 and
    // 19; among quads it is shape 9 and the half is ignored. Caps come after all of these, so no
    // valid segment and side reach them.
    const int quad = segment * numSides() + side;
    return _sideShapes[_facets == SleeveFacets::Triangles ? 2 * quad + half : quad];
}

void ThreeDeeSleeve::appendHalves(Array<Facet>& shapes, int segment, int side) const {
    for (int half = 0; half < shapesPerSide(); ++half)
        shapes.push(getSide(segment, side, half));
}

Array<ThreeDeeSleeve::Facet> ThreeDeeSleeve::getShapesForSide(int side) const {
    Array<Facet> shapes;
    for (int segment = 0; segment < numSegs(); ++segment)
        appendHalves(shapes, segment, side);
    return shapes;
}

Array<ThreeDeeSleeve::Facet> ThreeDeeSleeve::getShapesForSegment(int segment) const {
    Array<Facet> shapes;
    for (int side = 0; side < numSides(); ++side)
        appendHalves(shapes, segment, side);
    return shapes;
}

void ThreeDeeSleeve::setShapeVisible(const Facet& shape, bool shown) {
    // Without this check, showing a facet that is already shown would list it twice and draw it
    // twice.
    if (shown == contains(*shape)) return;
    if (shown) {
        addPart(shape);
        // A facet that comes back goes to the end, so the shown list need not follow the segment
        // order. Look facets up with `getSide`, which uses the full list.
        _sidesForRender.push(shape);
    } else {
        removePart(shape);
        _sidesForRender.removeObject(shape);
    }
}

void ThreeDeeSleeve::setSegmentVisible(int segment, bool shown) {
    for (int side = 0; side < numSides(); ++side) {
        for (int half = 0; half < shapesPerSide(); ++half) {
            const Facet& shape = getSide(segment, side, half);
            setShapeVisible(shape, shown);
            shape->setVisible(shown);
        }
    }
}

void ThreeDeeSleeve::setColors(int color1, int color2) {
    for (const Facet& shape : _sideShapes)
        shape->setColors(color1, color2);
}

void ThreeDeeSleeve::setSideColor(int side, int color1, int color2) {
    // Goes through `getSide`, so the caps keep their colours; `setColors` reaches them as well.
    for (int segment = 0; segment < numSegs(); ++segment)
        setSideColors(segment, side, color1, color2);
}

void ThreeDeeSleeve::setSegColor(int segment, int color1, int color2) {
    for (int side = 0; side < numSides(); ++side)
        setSideColors(segment, side, color1, color2);
}

void ThreeDeeSleeve::setSideColors(int segment, int side, int color1, int color2) {
    for (int half = 0; half < shapesPerSide(); ++half)
        getSide(segment, side, half)->setColors(color1, color2);
}

void ThreeDeeSleeve::setSideFacing(int facing) {
    // The base cap takes the opposite sign, as in `makeBaseCap`. A base cap made later starts at
    // -1 whatever was set here, so make the caps before turning the tube inside out. While there
    // is no base cap, nothing matches the null and all shapes get the same sign.
    for (const Facet& shape : _sideShapes)
        shape->setSideFlip(shape == baseCap ? -facing : facing);
}

void ThreeDeeSleeve::setOneSided(bool oneSided) {
    // Reaches only the facets shown at the time; a hidden one keeps the setting it had.
    for (const Facet& shape : _sidesForRender)
        shape->setOneSided(oneSided);
}

void ThreeDeeSleeve::setSideCheckIndices(int a, int b, int c) {
    for (const Facet& shape : _sideShapes)
        shape->setSideCheckIndices(a, b, c);
}

void ThreeDeeSleeve::customRender(const ThreeDeeTransform& transform) {
    customLocateLattice(transform);
    drawShapes();
}

void ThreeDeeSleeve::drawShapes(bool clearFirst) {
    for (const Facet& shape : _sidesForRender)
        shape->drawShape(clearFirst);
}

} // namespace quillory
