#pragma once

#include "geometry/bezier/bezier_chain.h"
#include "threedee/three_dee_point.h"

namespace quillory {

inline constexpr double INITIAL_TUBE_RADIUS = 10;

/// A spine is drawn flat: its x stays x and its y becomes the height. The point keeps its own depth.
inline void layOnSpine(ThreeDeePoint& point, Point2d onSpine) {
    point.x = onSpine.x;
    point.z = onSpine.y;
}

/// The slice of a tube that is drawn as two graphs, one for each edge.
struct TubeSection {
    double along = 0;
    double across = 0;
    double radius = 0; ///< Negative where edge A lies below edge B.
};

inline TubeSection sectionBetweenEdges(const BezierChain& edgeA, const BezierChain& edgeB, double fraction) {
    const double a = edgeA.getYForXFrac(fraction);
    const double b = edgeB.getYForXFrac(fraction);
    return {(edgeA.getMaxX() + edgeB.getMaxX()) / 2 * fraction, (a + b) / 2, (a - b) / 2};
}

} // namespace quillory
