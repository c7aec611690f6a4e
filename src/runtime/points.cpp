/*
 * Flips the answer at each edge crossed to the right of the point. Level edges never straddle its
 * height, so the divisor is never zero.
 */
#include "runtime/points.h"

namespace quillory {

bool pointIsInPolygon(std::span<const Point2d> polygon, Point2d point) {
    if (polygon.empty()) return false;
    bool inside = false;
    Point2d from = polygon.back();
    for (const Point2d to : polygon) {
        const bool straddles = (point.y < to.y) != (point.y < from.y);
        if (straddles && point.x < (from.x - to.x) * (point.y - to.y) / (from.y - to.y) + to.x)
            inside = !inside;
        from = to;
    }
    return inside;
}

} // namespace quillory
