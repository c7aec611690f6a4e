#pragma once

#include <optional>

#include "geometry/pairs.h"
#include "geometry/point_array.h"

/// Lines, segments and circles in the plane. Figures that do not meet give infinite or NaN coordinates.
namespace quillory::Maths {

constexpr double zeroToOne(double x) {
    return clampToUnit(x);
}

/// Blends two offsets as a swinging rod would move, the short way round.
Point2d blendByLengthAndAngle(Point2d a, Point2d b, double t);

/// Calls `visit(index, frac)` for each span of a polyline that a line crosses: the span that starts at that
/// index, and how far along it. A crossing at a corner counts once. It goes by which side each corner is on,
/// so that rounding cannot let the line slip through.
template <class Visit>
void visitCrossings(const PointArray& polyline, Point2d onLine, double angle, Visit visit) {
    const Point2d direction = polarToPoint(1, angle);
    for (int i = 0; i < polyline.count() - 1; ++i) {
        const double start = cross(direction, polyline[i] - onLine);
        const double end = cross(direction, polyline[i + 1] - onLine);
        const bool leftToNextSpan = end == 0 && i < polyline.count() - 2;
        if (start * end <= 0 && start != end && !leftToNextSpan) visit(i, start / (start - end));
    }
}

/// 1 for a polygon that runs anticlockwise on the stage, else -1.
int getWindingDir(const PointArray& polygon);
int getWindingDirForTriangle(Point2d p1, Point2d p2, Point2d p3);

/// Where two lines cross, each given by a point on it and its direction.
Point2d getIntersection(Point2d p1, Point2d p2, double angle1, double angle2);
Point2d getIntersectionWithSlopes(Point2d p1, Point2d p2, double slope1, double slope2);

/// Where the segments' lines cross. With `within`, the unset point unless that is on both segments.
Point2d getIntersectionBetweenSegments(Point2d a1, Point2d a2, Point2d b1, Point2d b2, bool within);

/// For a point known to be on the segment's line: whether it is between the ends, ends included.
bool isPointOnSegment(Point2d point, Point2d start, Point2d end);

/// The same, but more than `tolerance` away from either end.
bool isPointWithinSegment(Point2d point, Point2d start, Point2d end, double tolerance);

/// Whether the value is between `a` and `b`, in either order, widened by `margin` at each end.
bool liesBetween(double value, double a, double b, double margin = 0);

/// Whether the point is in the segment's box, widened by `tolerance`.
bool isPointWithinSegmentBounds(Point2d point, Point2d start, Point2d end, double tolerance = 0.001);

/// Where a line from the point touches a circle about the origin; side 1 gives one tangent, any other side
/// the other. A point inside is first reflected out through the circle.
Point2d findTangent(Point2d from, double radius, int side);

/// Where two circles cross: A on the left of the way from the first centre to the second, B on the right.
/// Circles that only touch, within rounding, answer the touching point twice; circles that miss each other,
/// or share a centre, answer nothing.
std::optional<PointPair> getIntersectionBetweenCircles(Point2d center1, double radius1, Point2d center2,
                                                       double radius2);

/// Where a line through a point crosses a circle. A is the crossing further along the line's direction
/// (1, slope): the one with the larger x, or the lower on an upright line, whose slope is infinite. A line
/// that grazes the circle, within rounding, answers the touching point twice; one that misses it nothing.
std::optional<PointPair> getIntersectionsBetweenLineAndCircle(Point2d onLine, double slope, Point2d center,
                                                              double radius);
std::optional<PointPair> getIntersectionsBetweenLineAndCircle(Point2d onLine, Point2d direction,
                                                              Point2d center, double radius);

} // namespace quillory::Maths
