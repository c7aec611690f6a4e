/*
 * Tubes are shaped here ring by ring. One kind asks its owner for the ring places on each
 * `updateSpine`, which must come before drawing; the other samples cross-sections once, in its
 * constructor. Both count one more ring than segments, because the rings are the segments' ends.
 */
#include "threedee/sleeves/three_dee_bezier_sleeve.h"

#include "geometry/morph/bezier_sequence.h"
#include "timing/curve_handler.h"

namespace quillory {
namespace {

Point3d layAcross(Vector3D axis, Point2d flat) {
    if (axis == Vector3D::X_AXIS) return {0, flat.x, flat.y};
    if (axis == Vector3D::Y_AXIS) return {flat.x, 0, flat.y};
    return {flat.x, flat.y, 0};
}

} // namespace

void ThreeDeeBezierSleeve::fillFracArrayForSpineUpdate(FloatArray& fractions) const {
    // The array needs room for `numSegs() + 1` values. From a minimum of 0.2 with 4 segments, they
    // are 0.2, 0.4, 0.6, 0.8 and 1.
    for (int ring = 0; ring <= numSegs(); ++ring)
        fractions.set(ring, fractionOf(ring));
}

void ThreeDeeBezierSleeve::updateSpine(const PlaceRing& placeRing, const ThreeDeeTransform& view) {
    for (int ring = 0; ring <= numSegs(); ++ring) {
        // A fresh turn for each ring keeps one ring's twist from carrying over to the next.
        ThreeDeeTransform turn;
        ThreeDeePoint& center = *getSpinePoint(ring);
        center.setCoords(placeRing(ring, fractionOf(ring), lattice->length(), turn));
        center.customLocate(view);
        recordSegmentTransform(ring, turn.pushTransform(view));
        customLocatePoints(getSegmentPoints(ring), turn);
    }
}

void ThreeDeeBezierSleeve::updateRenderWithBlending() {
    updateRender();
    for (int side = 0; side < NUM_SIDES; ++side) {
        // The last segment has no neighbour to blend toward, so it is left out.
        for (int segment = 0; segment + 1 < numSegs(); ++segment) {
            ThreeDeeLooseShape& facet = *getSide(segment, side);
            if (!facet.visible()) continue;
            const int own = facet.getColor(0);
            const int next = getSide(segment + 1, side)->getColor(0);
            int vertex = 0;
            // Vertices 0 and 3 take the next quad's colour and 1 and 2 their own, so two quads
            // agree in colour where they meet.
            for (const int color : {next, own, own, next})
                facet.graphics().overrideVertexColor(vertex++, color);
        }
    }
}

ThreeDeeBlendedBezierSleeve::ThreeDeeBlendedBezierSleeve(const Ref<ThreeDeePoint>& anchor, Vector3D axis,
                                                         BezierPathSequence& sections, int numSides,
                                                         int numSegs, const CurveHandler& blendCurve,
                                                         double length, const CurveHandler& spineCurve,
                                                         SleeveFacets facets)
    : ThreeDeeSleeve(anchor, make<ThreeDeeSleeveLattice>(numSides, numSegs, length), facets) {
    // Another axis, such as a negative one, leaves the rings as the base made them.
    if (axis != Vector3D::X_AXIS && axis != Vector3D::Y_AXIS && axis != Vector3D::Z_AXIS) return;
    for (int ring = 0; ring <= numSegs; ++ring) {
        const double along = ratio(ring, numSegs);
        // This moves the caller's own sequence, which is left at the progress of the last ring.
        sections.setProg(blendCurve.getVal(along), {.linearHandles = true});
        getSpinePoint(ring)->setCoord(axis, spineCurve.getVal(along) * length);
        // The fractions stop short of 1, where a closed section would repeat its first point: 4
        // sides use 0, 0.25, 0.5 and 0.75.
        for (int i = 0; i < numSides; ++i)
            lattice->getPoint(ring, i)->setCoords(
                layAcross(axis, sections.getPointAtFrac(ratio(i, numSides))));
    }
}

} // namespace quillory
