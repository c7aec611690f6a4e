#pragma once

#include "runtime/array.h"
#include "runtime/points.h"

namespace quillory {

using PointArray = Array<Point2d>;

/// Points round the origin, starting at (radius, 0).
PointArray makeCirclePoints(int count, double radius);

/// The even-odd test against the points taken as a closed polygon.
inline bool pointIsInPointArray(const PointArray& polygon, Point2d point) {
    return pointIsInPolygon({polygon.begin(), polygon.end()}, point);
}

} // namespace quillory
