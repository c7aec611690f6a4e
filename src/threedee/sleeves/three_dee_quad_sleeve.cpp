/*
 * Shapes a four-sided tube by writing coordinates straight into the points of its lattice. Width
 * goes into y and depth into z, each in the live and the rest pose alike, so either can be set
 * without disturbing the other. Turning a ring reads the rest pose and writes only the live one,
 * so a new turn replaces the last instead of adding to it.
 */
#include "threedee/sleeves/three_dee_quad_sleeve.h"

#include "geometry/bezier/bezier_chain.h"

namespace quillory {
namespace {

// Side i lies between corners i and i + 1, so corners 0 and 1 share y = 0.5 and make the +y side.
// A width of 10 puts the four corners at y = 5, 5, -5 and -5.
constexpr double CORNER_Y[ThreeDeeQuadSleeve::NUM_SIDES] = {0.5, 0.5, -0.5, -0.5};
constexpr double CORNER_Z[ThreeDeeQuadSleeve::NUM_SIDES] = {0.5, -0.5, -0.5, 0.5};

} // namespace

ThreeDeeQuadSleeve::ThreeDeeQuadSleeve(const Ref<ThreeDeePoint>& anchor, int numSegs, double length,
                                       SleeveFacets facets, bool keepSegTransforms, OpenSides openSides)
    : ThreeDeeSleeve(anchor, make<ThreeDeeSleeveLattice>(NUM_SIDES, numSegs, length), facets, openSides) {
    // One slot for each ring, which is one more than the segments. Otherwise the array stays
    // empty, and recording a transform does nothing.
    if (keepSegTransforms) _segTransforms.setLength(numSegs + 1);
}

const ThreeDeeTransform* ThreeDeeQuadSleeve::getSegmentTransform(int ring) const {
    return _segTransforms.hasIndex(ring) ? &_segTransforms[ring] : nullptr;
}

void ThreeDeeQuadSleeve::recordSegmentTransform(int ring, const ThreeDeeTransform& transform) {
    if (_segTransforms.hasIndex(ring)) _segTransforms[ring] = transform;
}

void ThreeDeeQuadSleeve::setSegmentWidth(int ring, double width) {
    for (int i = 0; i < NUM_SIDES; ++i) {
        ThreeDeePoint& corner = *lattice->getPoint(ring, i);
        corner.iy = corner.y = CORNER_Y[i] * width;
    }
}

void ThreeDeeQuadSleeve::setSegmentDepth(int ring, double depth) {
    for (int i = 0; i < NUM_SIDES; ++i) {
        ThreeDeePoint& corner = *lattice->getPoint(ring, i);
        corner.iz = corner.z = CORNER_Z[i] * depth;
    }
}

void ThreeDeeQuadSleeve::setSegmentThickness(int ring, double width, double depth) {
    setSegmentWidth(ring, width);
    setSegmentDepth(ring, depth);
    for (const Ref<ThreeDeePoint>& corner : getSegmentPoints(ring))
        corner->fuseInitCoords();
}

void ThreeDeeQuadSleeve::setThickness(double width, double depth) {
    for (int ring = 0; ring <= numSegs(); ++ring)
        setSegmentThickness(ring, width, depth);
}

void ThreeDeeQuadSleeve::setWidthFromBezierPathY(const BezierChain& path) {
    // The rings sample the path at even fractions from 0 to 1: with 4 segments, ring 1 reads it at
    // 0.25. A height of 3 there gives a width of 6, which puts the corners at y = 3 and -3.
    for (int ring = 0; ring <= numSegs(); ++ring)
        setSegmentWidth(ring, 2 * path.getYForXFrac(ratio(ring, numSegs())));
}

void ThreeDeeQuadSleeve::setDepthFromBezierPathY(const BezierChain& path) {
    for (int ring = 0; ring <= numSegs(); ++ring)
        setSegmentDepth(ring, 2 * path.getYForXFrac(ratio(ring, numSegs())));
}

void ThreeDeeQuadSleeve::setPosAndApplyLocalTransformToSeg(int ring, Point3d position,
                                                           const ThreeDeeTransform& turn) {
    getSpinePoint(ring)->setCoords(position);
    recordSegmentTransform(ring, turn);
    for (const Ref<ThreeDeePoint>& corner : getSegmentPoints(ring))
        corner->setCoords(turn.getValuesFromPoint(corner->iPoint()));
}

} // namespace quillory
