/*
 * Spaces points by equal angles without repeating the first: four stand at 0, 90, 180 and 270
 * degrees.
 */
#include "geometry/point_array.h"

namespace quillory {

PointArray makeCirclePoints(int count, double radius) {
    PointArray points;
    points.reserve(count);
    for (int i = 0; i < count; ++i)
        points.push(polarToPoint(radius, TWO_PI * i / count));
    return points;
}

} // namespace quillory
