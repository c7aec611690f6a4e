#pragma once

#include "threedee/three_dee_point_set.h"

namespace quillory {

/// The points of a faceted tube: a spine, which starts out along x, and a ring on each of its points.
/// Rings start out collapsed on the spine. Side k of segment s joins points k and k + 1 of rings s and s + 1.
class ThreeDeeSleeveLattice : public Object {
public:
    ThreeDeeSleeveLattice(int numSides, int numSegs, double length);

    void setAnchorPoint(const Ref<ThreeDeePoint>& anchor);

    /// Spreads the spine evenly along x, in the rest pose too.
    void setLength(double length);
    double length() const { return _length; }
    int numSides() const { return _rings.first().count(); }
    int numSegs() const { return _rings.count() - 1; }

    void locateAllPoints() { locatePoints(_allPoints); }
    void customLocateAllPoints(const ThreeDeeTransform& transform) {
        customLocatePoints(_allPoints, transform);
    }
    void scaleAllPoints(double factor);

    const Ref<ThreeDeePoint>& getSpinePoint(int ring) const { return _spine[ring]; }
    const ThreeDeePointList& getSegment(int ring) const { return _rings[ring]; }
    const Ref<ThreeDeePoint>& getPoint(int ring, int index) const { return _rings[ring][index]; }

    // New lists of the lattice's own points.
    ThreeDeePointList getSidePoints(int segment, int side) const;
    ThreeDeePointList getTriangleSidePoints(int segment, int side, bool secondHalf) const;

    /// That point of every ring.
    ThreeDeePointList getEdgePoints(int index) const;

private:
    ThreeDeePointList _spine;
    Array<ThreeDeePointSet> _rings;
    ThreeDeePointList _allPoints; ///< Each spine point comes before the ring that hangs on it.
    double _length = 0;
};

} // namespace quillory
