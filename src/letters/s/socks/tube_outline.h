#pragma once

#include "threedee/vector_3d.h"

namespace quillory {
class BezierPath;
class CurveHandler;
class ThreeDeeCurvableSleeveHollowTube;
class ThreeDeeVirtualDiscFixedArc;
struct PointAnglePair;
} // namespace quillory

namespace quillory::letter_s {

/// A tube's shape, ring by ring: x is the ring's fraction along the shape, y its radius, z how far its centre
/// lies to the side of the path it is laid along.
using TubeOutline = Point3dArray;

/// Where ring fraction x lies along the shape, given how far a blend has gone.
using RingSpacing = double (*)(double x, double blend);

/// Turns two outline paths, read as y(x) from x = 0, into tube rings.
struct S_Util {
    /// Count + 1 rings, spaced by the curve. The paths are the caller's, and come back scaled in y.
    static TubeOutline getShapeOutlineData(int count, BezierPath& top, BezierPath& btm,
                                           const CurveHandler& curve, double yScale);

    /// Rewrites count + 1 rings in place, the last sampled first.
    static void updateShapeOutlineData(TubeOutline& outline, int count, const BezierPath& top,
                                       const BezierPath& btm, RingSpacing spacing, double blend);

    /// The ring at fraction x between the two paths.
    static Point3d ringBetween(const BezierPath& top, const BezierPath& btm, double x);

    /// Stands a ring of the outline upright on a place of a path in the x-z plane, facing along it. The
    /// disc at the open end, if given, goes with it.
    static void placeRing(ThreeDeeCurvableSleeveHollowTube& tube, int index, const PointAnglePair& place,
                          Point3d ring, ThreeDeeVirtualDiscFixedArc* endDisc = nullptr);
};

} // namespace quillory::letter_s
