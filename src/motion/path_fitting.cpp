/*
 * Places path points, writing their handles as offsets from the point, so that a copy can be
 * turned without regard to its place.
 */
#include "motion/path_fitting.h"

namespace quillory {

void placeSmoothPoint(BezierPathPoint& point, Point2d place, double angle, double inLength,
                      double outLength) {
    point.fromPoint(place);
    const Point2d tangent = polarToPoint(1, angle);
    // With angle 0 and inLength 10 this handle is (-10, 0); a length of 0 leaves it on the point.
    point.getHandle(0).fromPoint(tangent * -inLength);
    point.getHandle(1).fromPoint(tangent * outLength);
}

void placeTurnedCopy(BezierPathPoint& point, const BezierPathPoint& source, Point2d place, double turn) {
    point.fromPoint(place);
    for (const int handle : {0, 1})
        point.getHandle(handle).fromPoint(rotatePoint(source.getHandleCoords(handle), turn));
}

} // namespace quillory
