#pragma once

#include "runtime/points.h"

namespace quillory {

/// One cubic span, from a to d, with the handle tips b and c.
struct BezierSegment {
    Point2d a{};
    Point2d b{};
    Point2d c{};
    Point2d d{};

    /// The cubic in one dimension; t may lie outside [0, 1].
    static constexpr double getSingleValue(double t, double p0, double p1, double p2, double p3) {
        const double rest = 1 - t;
        return p0 + t * (3 * rest * ((p1 - p0) * rest + (p2 - p0) * t) + t * t * (p3 - p0));
    }

    Point2d getValue(double t) const {
        return {getSingleValue(t, a.x, b.x, c.x, d.x), getSingleValue(t, a.y, b.y, c.y, d.y)};
    }

    /// The y at which the span first reaches x; beyond its ends, the nearer end's y.
    double getYForX(double x) const;
};

/// An easing curve made of one span from the origin. The second handle is relative to the end.
class BezEase {
public:
    BezEase(Point2d firstHandle, Point2d secondHandle, Point2d end = {1, 1});

    double getValue(double x) const { return _segment.getYForX(x); }

private:
    BezierSegment _segment;
};

} // namespace quillory
