#pragma once

#include "geometry/point_array.h"

namespace quillory::letter_s {

/// How far each ring of a body, drawn from the last to the first, lies beneath an earlier ring that crosses
/// it: 1 inside it, 0 clear of its edge. Rings that are neighbours round a bend never lie beneath each other.
///
/// No two rings lie farther apart than the body runs between them. So the body is cut into stretches, each
/// within a circle round its middle ring, and a stretch whose circle is out of a ring's reach is passed over
/// whole. Within one, a ring far from one ring is as far, less the length of body between them, from those
/// that follow, and the walk jumps over as many as cannot reach it, or cannot shade it more than it already
/// is.
class BeneathShades {
public:
    /// A body with a point or radius that is not finite is left unshaded.
    const FloatArray& find(const PointArray& centers, const FloatArray& radii);

private:
    /// Some rings in a row along the body.
    struct Stretch {
        Point2d middle;    ///< The centre of its middle ring.
        double spread = 0; ///< How far the farthest of its rings lies from the middle one.
        double widest = 0; ///< Its largest radius.
    };

    bool measure(const PointArray& centers, const FloatArray& radii);
    void measureStretches(const PointArray& centers, const FloatArray& radii);
    void findStretchesInReachOf(int under);
    int firstNeighbourOf(int ring, const FloatArray& radii) const;
    double shadeOf(int ring, const PointArray& centers, const FloatArray& radii, int& deepest) const;

    FloatArray _shades;
    FloatArray _along;      ///< How far along the body each ring lies.
    double _widest = 0;     ///< The largest radius.
    double _longestGap = 0; ///< The farthest any ring lies from the next.
    Array<Stretch> _stretches;
    IntArray _inReach; ///< The stretches that may lie over the one being shaded.
};

} // namespace quillory::letter_s
