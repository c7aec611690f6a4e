/*
 * Makes the points of a tube, and hands them out in lists for the facets to share. Each ring hangs
 * on its own spine point and each spine point on the anchor, so moving a spine point carries its
 * ring along.
 */
#include "threedee/sleeves/three_dee_sleeve_lattice.h"

namespace quillory {

ThreeDeeSleeveLattice::ThreeDeeSleeveLattice(int numSides, int numSegs, double length) {
    for (int i = 0; i <= numSegs; ++i) {
        _allPoints.push(_spine.push(make<ThreeDeePoint>()));
        _allPoints.concat(_rings.push(ThreeDeePointSet(_spine.last(), numSides)));
    }
    setLength(length);
}

void ThreeDeeSleeveLattice::setAnchorPoint(const Ref<ThreeDeePoint>& anchor) {
    for (const Ref<ThreeDeePoint>& point : _spine)
        point->setAnchor(anchor);
}

void ThreeDeeSleeveLattice::setLength(double length) {
    _length = length;
    // A length of 90 over 3 segments puts the spine at x = 0, 30, 60 and 90. There must be at
    // least one segment, since the spacing divides by their number.
    for (int i = 0; i < _spine.count(); ++i)
        _spine[i]->ix = _spine[i]->x = i * length / numSegs();
}

void ThreeDeeSleeveLattice::scaleAllPoints(double factor) {
    for (const Ref<ThreeDeePoint>& point : _allPoints)
        point->scale(factor);
}

ThreeDeePointList ThreeDeeSleeveLattice::getSidePoints(int segment, int side) const {
    // The last side wraps round: with 4 sides, side 3 joins points 3 and 0.
    const int next = (side + 1) % numSides();
    return {getPoint(segment + 1, side), getPoint(segment, side), getPoint(segment, next),
            getPoint(segment + 1, next)};
}

ThreeDeePointList ThreeDeeSleeveLattice::getTriangleSidePoints(int segment, int side, bool secondHalf) const {
    const ThreeDeePointList quad = getSidePoints(segment, side);
    // Both halves share the diagonal from 0 to 2 and run the same way round as the quad, so they
    // face the same way when it is flat.
    if (secondHalf) return {quad[2], quad[3], quad[0]};
    return {quad[0], quad[1], quad[2]};
}

ThreeDeePointList ThreeDeeSleeveLattice::getEdgePoints(int index) const {
    ThreeDeePointList edge;
    for (const ThreeDeePointSet& ring : _rings)
        edge.push(ring[index]);
    return edge;
}

} // namespace quillory
