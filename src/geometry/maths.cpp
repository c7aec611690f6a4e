/*
 * Works out crossings, tangents, winding and places along segments, with no state kept between
 * calls. Line crossings go through slopes and intercepts, with steep and flat lines taken apart
 * first; the segment version builds on that crossing and then checks it against both segments. The
 * circle crossings work with unit directions and squared lengths instead, and share one rounded
 * square root that decides between crossing, touching and missing.
 */
#include "geometry/maths.h"

namespace quillory::Maths {

namespace {

// Slopes this steep or steeper count as upright in getIntersectionWithSlopes, since the tangent of
// a right angle comes out huge but finite.
constexpr double VERTICAL_SLOPE = 10000;

double slopeOf(Point2d from, Point2d to) {
    return (to.y - from.y) / (to.x - from.x);
}

double interceptOf(Point2d onLine, double slope) {
    return onLine.y - slope * onLine.x;
}

// Summed round a closed polygon this gives twice the signed area. For (0, 0), (1, 0), (1, 1) the
// terms are 0, -2 and 1, so the sum is -1 and so is the direction.
double windingTerm(Point2d from, Point2d to) {
    return (from.x + to.x) * (from.y - to.y);
}

// On either axis the product is positive only when the point is past both ends on the same side.
// The slack bounds a product of two distances, not a distance: where both ends share a coordinate,
// it allows an offset of about 0.001.
bool liesOutsideSegment(Point2d p, Point2d start, Point2d end) {
    constexpr double SLACK = 0.000001;
    return (p.x - start.x) * (p.x - end.x) > SLACK || (p.y - start.y) * (p.y - end.y) > SLACK;
}

/// A point's place along a segment, in the one coordinate that tells it.
struct Reach {
    double value = 0;
    double start = 0;
    double end = 0;
};

Reach reachAlong(Point2d point, Point2d start, Point2d end, double steepestSlope) {
    const double slope = slopeOf(start, end);
    if (std::fabs(slope) > steepestSlope) return {point.y, start.y, end.y};
    if (slope == 0) return {point.x, start.x, end.x};
    // Takes the y that the line has at the point's x, so the point's own y plays no part.
    return {slope * point.x + interceptOf(start, slope), start.y, end.y};
}

} // namespace

bool liesBetween(double value, double a, double b, double margin) {
    return value >= std::min(a, b) - margin && value <= std::max(a, b) + margin;
}

Point2d blendByLengthAndAngle(Point2d a, Point2d b, double t) {
    // Halfway from (1, 0) to (0, 1) keeps length 1, where blending x and y would shrink it to
    // about 0.71.
    return polarToPoint(blendNumbers(pointLength(a), pointLength(b), t),
                        blendAngle(vectorAngle(a), vectorAngle(b), t));
}

int getWindingDir(const PointArray& polygon) {
    double sum = 0;
    for (int i = 0; i < polygon.count(); ++i)
        sum += windingTerm(polygon[i], polygon[(i + 1) % polygon.count()]);
    return signFromBool(sum > 0);
}

int getWindingDirForTriangle(Point2d p1, Point2d p2, Point2d p3) {
    return signFromBool(windingTerm(p1, p2) + windingTerm(p2, p3) + windingTerm(p3, p1) > 0);
}

Point2d getIntersection(Point2d p1, Point2d p2, double angle1, double angle2) {
    return getIntersectionWithSlopes(p1, p2, std::tan(angle1), std::tan(angle2));
}

Point2d getIntersectionWithSlopes(Point2d p1, Point2d p2, double slope1, double slope2) {
    const double intercept1 = interceptOf(p1, slope1);
    const double intercept2 = interceptOf(p2, slope2);
    // Upright lines go first, as their own intercept may be infinite or NaN; each of these two
    // returns uses only the other line's.
    if (std::fabs(slope1) >= VERTICAL_SLOPE) return {p1.x, slope2 * p1.x + intercept2};
    if (std::fabs(slope2) >= VERTICAL_SLOPE) return {p2.x, slope1 * p2.x + intercept1};
    if (slope1 == 0) return {(p1.y - intercept2) / slope2, p1.y};
    if (slope2 == 0) return {(p2.y - intercept1) / slope1, p2.y};
    const double x = (intercept1 - intercept2) / (slope2 - slope1);
    return {x, slope1 * x + intercept1};
}

Point2d getIntersectionBetweenSegments(Point2d a1, Point2d a2, Point2d b1, Point2d b2, bool within) {
    const Point2d crossing = getIntersectionWithSlopes(a1, b1, slopeOf(a1, a2), slopeOf(b1, b2));
    const bool misses = liesOutsideSegment(crossing, a1, a2) || liesOutsideSegment(crossing, b1, b2);
    return within && misses ? UNSET_POINT : crossing;
}

bool isPointOnSegment(Point2d point, Point2d start, Point2d end) {
    const Reach reach = reachAlong(point, start, end, std::numeric_limits<double>::max());
    return liesBetween(reach.value, reach.start, reach.end);
}

bool isPointWithinSegment(Point2d point, Point2d start, Point2d end, double tolerance) {
    const Reach reach = reachAlong(point, start, end, VERTICAL_SLOPE - 1);
    return reach.value > std::min(reach.start, reach.end) + tolerance &&
           reach.value < std::max(reach.start, reach.end) - tolerance;
}

bool isPointWithinSegmentBounds(Point2d point, Point2d start, Point2d end, double tolerance) {
    return liesBetween(point.x, start.x, end.x, tolerance) && liesBetween(point.y, start.y, end.y, tolerance);
}

Point2d findTangent(Point2d from, double radius, int side) {
    constexpr double LEAST_Y = 0.0001;
    // Keeps the point off the origin, where the divisions by its squared length below would fail.
    if (std::fabs(from.y) < LEAST_Y) from.y = LEAST_Y;
    const double radiusSquared = radius * radius;
    if (dot(from, from) < radiusSquared) from *= radiusSquared / dot(from, from);

    const double distanceSquared = dot(from, from);
    const double tangentLength = std::sqrt(std::fmax(distanceSquared - radiusSquared, 0));
    const Point2d sideways = Point2d{from.y, -from.x} * signFromBool(side == 1);
    // For (0, 5), radius 3 and side 1 the tangent length is 4, so this is (20, 15) * 3 / 25 =
    // (2.4, 1.8), which is 3 from the origin.
    return (from * radius + sideways * tangentLength) * (radius / distanceSquared);
}

namespace {

/// Rounding in squared lengths of this size, relative to the sizes involved, still counts as touching.
constexpr double TOUCHING_TOLERANCE = 1e-9;

/// The square root of a square that rounding may have pushed just below zero; nothing when it is truly
/// negative.
std::optional<double> sqrtOfRoundedSquare(double square, double scale) {
    if (square >= 0) return std::sqrt(square);
    if (square >= -TOUCHING_TOLERANCE * scale) return 0.0;
    return std::nullopt;
}

} // namespace

std::optional<PointPair> getIntersectionBetweenCircles(Point2d center1, double radius1, Point2d center2,
                                                       double radius2) {
    const double distance = pointDistance(center1, center2);
    if (!(distance > 0)) return std::nullopt;
    const Point2d along = (center2 - center1) / distance;
    const Point2d across{-along.y, along.x};
    // The distance from the first centre to the chord through both crossings. For radii 5 and 5 at
    // distance 6 it is 36 / 12 = 3, which leaves a height of 4.
    const double reach = (distance * distance + radius1 * radius1 - radius2 * radius2) / (2 * distance);
    const double scale = std::max({radius1 * radius1, radius2 * radius2, distance * distance});
    const std::optional<double> height = sqrtOfRoundedSquare(radius1 * radius1 - reach * reach, scale);
    if (!height) return std::nullopt;
    const Point2d foot = center1 + along * reach;
    return PointPair{foot + across * *height, foot - across * *height};
}

std::optional<PointPair> getIntersectionsBetweenLineAndCircle(Point2d onLine, double slope, Point2d center,
                                                              double radius) {
    const double angle = std::atan(slope);
    return getIntersectionsBetweenLineAndCircle(onLine, {std::cos(angle), std::sin(angle)}, center, radius);
}

std::optional<PointPair> getIntersectionsBetweenLineAndCircle(Point2d onLine, Point2d direction,
                                                              Point2d center, double radius) {
    const double length = pointLength(direction);
    if (!(length > 0)) return std::nullopt;
    const Point2d unit = direction / length;
    const Point2d fromCenter = onLine - center;
    // The crossings lie at onLine + t unit, where t^2 + 2 half t + rest = 0.
    const double half = dot(unit, fromCenter);
    const double rest = dot(fromCenter, fromCenter) - radius * radius;
    const double scale = std::max(radius * radius, dot(fromCenter, fromCenter));
    const std::optional<double> spread = sqrtOfRoundedSquare(half * half - rest, scale);
    if (!spread) return std::nullopt;
    // The root away from the cancellation first, then the other from their product.
    const double far = half > 0 ? -half - *spread : -half + *spread;
    // Both roots are 0 when the line touches the circle at onLine itself, so there is nothing to
    // divide.
    const double near = far != 0 ? rest / far : 0;
    // The root larger in size need not be the one ahead. From (-5, 0) along x, with radius 3 about
    // the origin, half is -5 and rest 16, giving 8 and 2; from (5, 0) the roots are -8 and -2.
    const double ahead = std::max(far, near);
    const double behind = std::min(far, near);
    return PointPair{onLine + unit * ahead, onLine + unit * behind};
}

} // namespace quillory::Maths
