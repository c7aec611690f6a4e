/*
 * Solves tangents on screen by reducing each case to a line from a point to a circle about the
 * origin, then moving the answer back to the real centres. Discs are first stretched into circles
 * and the result is squashed again. The variants that take points and forms read the last
 * placement, so the points must be placed, and a disc's `squish` and `rote` set, before they are
 * called. The last two functions run the projection of `ThreeDeePoint` backwards.
 */
#include "threedee/three_dee_maths.h"

#include "geometry/maths.h"

namespace quillory::ThreeDeeMaths {
namespace {

/// The tangent of two circles is found from the difference of their radii, so that must not vanish.
constexpr double MIN_RADIUS_DIFFERENCE = 0.001;

/// A disc seen exactly edge on is given this much width, so that it can be made round again.
constexpr double MIN_SQUISH = 1e-9;

/// Where an eye ray ends, in focal lengths, when it never meets its plane.
constexpr double FAR_ALONG_RAY = 999999;

// The sign is dropped because a disc turned the other way has the same outline.
double widthOf(double squish) {
    return std::fmax(std::abs(squish), MIN_SQUISH);
}

// Only the part of the offset that lies along `direction` shrinks: with direction 0 and factor
// 0.5, (4, 2) becomes (2, 2).
Point2d squashAlong(Point2d offset, double direction, double factor) {
    return rotatePoint(scalePointX(rotatePoint(offset, -direction), factor), direction);
}

// Radii 10 and 10 give 10.001, so callers that subtract the two get -0.001 and not zero.
double distinctRadius(double radius, double other) {
    return std::abs(radius - other) < MIN_RADIUS_DIFFERENCE ? other + MIN_RADIUS_DIFFERENCE : radius;
}

// The direction is brought to length 1 because `reflectPoint` takes it as a cosine and sine.
Point2d reflectInLine(Point2d point, Point2d from, Point2d to) {
    const Point2d direction = scalePointToLength(to - from, 1);
    return reflectPoint(from, point, direction.x, direction.y);
}

} // namespace

Point2d getTangentPointToCircle(Point2d from, Point2d center, double radius, int side) {
    return center + Maths::findTangent(from - center, radius, side);
}

Point2d getTangentPointToCircleThreeDee(const ThreeDeePoint& from, const CircleForm& circle, int side) {
    return getTangentPointToCircle(from.vPoint(), circle.center, circle.radius, side);
}

Point2d getTangentPointToDisc(Point2d from, Point2d center, double radius, double squish, double rote,
                              int side) {
    const double width = widthOf(squish);
    // Stretching along `rote` turns the disc into a circle, and a line that touches one still
    // touches the other. With squish 0.5 and rote 0, a point 30 to the right of the centre is
    // treated as 60 away.
    const Point2d fromCircle = scalePointX(rotatePoint(from - center, -rote), 1 / width);
    return center + rotatePoint(scalePointX(Maths::findTangent(fromCircle, radius, side), width), rote);
}

Point2d getTangentPointToDiscThreeDee(const ThreeDeePoint& from, const DiscForm& disc, int side) {
    return getTangentPointToDisc(from.vPoint(), disc.center, disc.radius, disc.squish, disc.rote, side);
}

PointPair getTangentPointsToDisc(Point2d from, Point2d center, double radius, double squish, double rote) {
    return {getTangentPointToDisc(from, center, radius, squish, rote, -1),
            getTangentPointToDisc(from, center, radius, squish, rote, 1)};
}

PointPair getTangentsPointToDiscThreeDee(const ThreeDeePoint& from, const DiscForm& disc) {
    return getTangentPointsToDisc(from.vPoint(), disc.center, disc.radius, disc.squish, disc.rote);
}

PointPair getTangentCircleToCircle(Point2d center1, double radius1, Point2d center2, double radius2,
                                   int side) {
    radius1 = distinctRadius(radius1, radius2);
    const double difference = radius2 - radius1;
    // Both tangent points lie in the same direction from their centres. That direction comes from
    // the tangent between one centre and a circle as large as the difference of the radii: for 10
    // and 30 the offset is 20 long, and dividing by 20 leaves a unit normal. Equal radii would
    // divide zero by zero here.
    const Point2d normal = Maths::findTangent(center1 - center2, difference, side) / difference;
    return {center1 + normal * radius1, center2 + normal * radius2};
}

PointPair getTangentCircleToCircleThreeDee(const CircleForm& circle1, const CircleForm& circle2, int side) {
    return getTangentCircleToCircle(circle1.center, circle1.radius, circle2.center, circle2.radius, side);
}

double getTangentAngleCircleToCircle(Point2d center1, double radius1, Point2d center2, double radius2,
                                     int side) {
    // Equal radii would leave an offset without length, and so without an angle.
    return vectorAngle(
        Maths::findTangent(center1 - center2, radius2 - distinctRadius(radius1, radius2), side));
}

PointPair getApproxTangentDiscToDiscThreeDee(const DiscForm& disc1, const DiscForm& disc2, int side) {
    const double width1 = widthOf(disc1.squish);
    const double width2 = widthOf(disc2.squish);
    // One spread serves both discs, so that their centres stay in proportion: widths 0.4 and 0.6
    // give 2. The circles are solved between the spread centres, and then each offset is squashed
    // by its own disc's width.
    const double spread = 2 / (width1 + width2);
    const Point2d spread1 = disc1.center * spread;
    const Point2d spread2 = disc2.center * spread;
    const PointPair round =
        getTangentCircleToCircle(spread1, disc1.anchorRadius, spread2, disc2.anchorRadius, side);

    // Both offsets are squashed along the direction midway between the two discs', which is one
    // reason the result is approximate.
    const double direction = blendAngle(disc1.rote, disc2.rote, 0.5);
    return {disc1.center + squashAlong(round.pointA - spread1, direction, width1),
            disc2.center + squashAlong(round.pointB - spread2, direction, width2)};
}

PointPair getComplementaryTangentDiscToDiscThreeDee(const CircleForm& disc1, const CircleForm& disc2,
                                                    const PointPair& tangent) {
    // Point B is mirrored from the other end, but the line is the same, so the order of the
    // centres does not matter.
    return {reflectInLine(tangent.pointA, disc1.center, disc2.center),
            reflectInLine(tangent.pointB, disc2.center, disc1.center)};
}

void configTangentPairsCircleToCircle(Point2d center1, double radius1, Point2d center2, double radius2,
                                      PointPair& pairA, PointPair& pairB) {
    pairA = getTangentCircleToCircle(center1, radius1, center2, radius2, 1);
    pairB = {center1 * 2 - pairA.pointA, center2 * 2 - pairA.pointB};
}

void configTangentPairsCircleToCircleThreeDee(const CircleForm& circle1, const CircleForm& circle2,
                                              PointPair& pairA, PointPair& pairB) {
    // These radii are taken at the anchors' depth, while `getTangentCircleToCircleThreeDee` uses
    // the depth of the forms themselves.
    configTangentPairsCircleToCircle(circle1.center, circle1.anchorRadius, circle2.center,
                                     circle2.anchorRadius, pairA, pairB);
}

Point2d reflectPoint(Point2d origin, Point2d point, double cosine, double sine) {
    const Point2d direction{cosine, sine};
    // The foot is the nearest point of the line, found correctly only if (cosine, sine) has length
    // 1. In the x axis, (3, 4) has its foot at (3, 0) and lands on (3, -4).
    const Point2d foot = origin + direction * dot(point - origin, direction);
    return foot * 2 - point;
}

PointPair reflectTangentPair(Point2d center1, Point2d center2, const PointPair& pair) {
    return {reflectInLine(pair.pointB, center1, center2), reflectInLine(pair.pointA, center1, center2)};
}

int getWindingDir(const ThreeDeePointList& points) {
    double winding = 0;
    // The remainder joins the last point to the first, as the sum is an area only for a closed
    // outline. An empty list or a zero area gives -1.
    for (int i = 0; i < points.count(); ++i)
        winding += windingOfEdge(*points[i], *points[(i + 1) % points.count()]);
    return signFromBool(winding > 0);
}

// Averages the offsets and not the places, so the points need no placing, but should share an
// anchor for the result to mean anything.
Point3d getAverageLocalCoords(const ThreeDeePointList& points) {
    Point3d sum;
    for (const auto& point : points)
        sum += point->toPoint3d();
    return points.isEmpty() ? sum : sum / points.count();
}

Point3d getThreeDeeFromTwoDeeWithPy(double perspex, Point2d screen, double py) {
    // With perspex 500 and py 1000 the depth is 0.5, so screen (100, 50) comes from (200, 1000,
    // -100).
    const double depth = perspex / py;
    return {screen.x / depth, py, -screen.y / depth};
}

Point3d getThreeDeeFromTwoDeeWithPz(double perspex, Point2d screen, double pz) {
    // The ray passes through (screen.x, perspex, -screen.y), and `along` is how many times that
    // far it must go to reach `pz`. For perspex 500, screen (100, 50) and pz -100 it is 2, giving
    // (200, 1000, -100).
    double along = -pz / screen.y;
    // A ray level with the eye divides by zero, and a negative result would lie behind the eye.
    if (!std::isfinite(along) || along < 0) along = FAR_ALONG_RAY;
    return {along * screen.x, along * perspex, pz};
}

} // namespace quillory::ThreeDeeMaths
