#pragma once

#include "geometry/point_array.h"

namespace quillory::letter_s {

/// How far each ring of a body, drawn from the last to the first, lies beneath an earlier ring that crosses
/// it: 1 inside it, 0 clear of its edge. Rings that are neighbours round a bend never lie beneath each other.
///
/// The body is cut into stretches, each within a circle round its middle ring. A ring is measured only
/// against the rings of the stretches whose circles come within its reach, and of those only against the ones
/// that can shade it more than it already is; it starts from the ring that shaded its neighbour most, which
/// most often leaves few others in reach.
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
    int firstNeighbourOf(int ring, const FloatArray& radii);
    double climbToDeepest(int ring, int beforeRing, const PointArray& centers, const FloatArray& radii);
    double shadeOf(int ring, const PointArray& centers, const FloatArray& radii);

    FloatArray _shades;
    FloatArray _along;  ///< How far along the body each ring lies.
    double _widest = 0; ///< The largest radius.
    Array<Stretch> _stretches;
    IntArray _inReach;          ///< The stretches that may lie over the one being shaded.
    int _deepest = 0;           ///< The ring that shades the last ring shaded most.
    int _farFromNeighbours = 0; ///< Rings before this are no neighbours of the ring being shaded.
};

} // namespace quillory::letter_s
