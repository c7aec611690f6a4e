#pragma once

#include "runtime/points.h"

namespace quillory {

/// An axis-aligned box in a scene. It starts as a point at the origin; `reset` makes it empty.
struct ThreeDeeBounds {
    double xMin = 0;
    double yMin = 0;
    double zMin = 0;
    double xMax = 0;
    double yMax = 0;
    double zMax = 0;

    void reset() { *this = {INF, INF, INF, -INF, -INF, -INF}; }
    ThreeDeeBounds& scale(double factor);
    void translate(double dx, double dy, double dz);
    ThreeDeeBounds& integratePoint(Point3d point);
    ThreeDeeBounds& integrateBounds(const ThreeDeeBounds& other);

    /// A point on a face is outside.
    bool pointIsWithin(Point3d point) const;

    /// Boxes that only touch do not overlap.
    bool doesOverlap(const ThreeDeeBounds& other) const;
};

} // namespace quillory
