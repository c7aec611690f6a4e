/*
 * Finds the knee of a limb with two equal bones, and draws limbs with rounded joints. The limb is
 * either written into a path or drawn straight to a pen; both keep the bones straight and curve
 * only near a joint. The pen's curve has both control points on the knee, so it hugs the knee more
 * closely than the path's.
 */
#include "motion/walks/limb_util.h"

#include "geometry/pen.h"
#include "motion/path_fitting.h"
#include "threedee/three_dee_point.h"

namespace quillory::LimbUtil {
namespace {

// Round the knee both handles reach two thirds of the way to it, which makes the cubic equal to a
// quadratic curve with the knee as its control point.
double handleFor(Point2d a, Point2d b) {
    return pointDistance(a, b) * 2 / 3;
}

/// The straight thigh of a limb, and the start of the curve round its knee.
void configThigh(BezierPath& path, Point2d hip, Point2d knee, double bend) {
    // A larger bend starts the curve nearer the knee. On a thigh of 90, a bend of 1/3 starts it 30
    // from the hip, with a handle of 60 * 2 / 3 = 40.
    const Point2d thigh = blendPoint2d(hip, knee, bend);
    path.getPoint(0)->setCoords(hip.x, hip.y);
    placeSmoothPoint(*path.getPoint(1), thigh, angleBetweenPoints(knee, hip), 0, handleFor(thigh, knee));
}

/// Where a bone gives way to the curve round the knee.
Point2d bendPoint(const ThreeDeePoint& end, const ThreeDeePoint& knee, double kneeWeight) {
    // A weight of 3 gives a place three quarters of the way to the knee, like a bend of 0.75.
    return (end.vPoint() + knee.vPoint() * kneeWeight) / (kneeWeight + 1);
}

} // namespace

Point2d getKneeCoords2D(Point2d hip, Point2d foot, double segmentLength, double side) {
    const Point2d half = (foot - hip) / 2;
    // Half the line from hip to foot, the jut and a bone form a right triangle: with a bone of 50
    // and the foot 80 away, the jut is sqrt(2500 - 1600) = 30. If the foot is out of reach, the
    // clamp to 0 leaves the knee midway on the line.
    const double jut = side * std::sqrt(std::fmax(segmentLength * segmentLength - dot(half, half), 0));
    const Point2d along = scalePointToLength(half, jut);
    return hip + half + Point2d{-along.y, along.x};
}

// Bends in the x-z plane alone, so the bones measure segmentLength within that plane and come out
// longer when hip and foot differ in y.
Point3d getKneeCoords3D(Point3d hip, Point3d foot, double segmentLength, int side) {
    const Point2d knee = getKneeCoords2D({hip.x, hip.z}, {foot.x, foot.z}, segmentLength, side);
    return {knee.x, (hip.y + foot.y) / 2, knee.y};
}

Ref<BezierPath> getEmptyLimbBezier() {
    return BezierPath::makeWithNumPoints(4);
}

void configLimbBezier(BezierPath& path, Point2d hip, Point2d knee, Point2d foot, double bend) {
    const Point2d shin = blendPoint2d(foot, knee, bend);
    configThigh(path, hip, knee, bend);
    placeSmoothPoint(*path.getPoint(2), shin, angleBetweenPoints(foot, knee), handleFor(shin, knee), 0);
    path.getPoint(3)->setCoords(foot.x, foot.y);
    path.rebuild();
}

Ref<BezierPath> getLimbBezier(Point2d hip, Point2d knee, Point2d foot, double bend) {
    Ref<BezierPath> path = getEmptyLimbBezier();
    configLimbBezier(*path, hip, knee, foot, bend);
    return path;
}

Ref<BezierPath> getEmptyLimbBezierWithAnkle() {
    return BezierPath::makeWithNumPoints(6);
}

// Needs a path of six points. The two bends must add up to more than 1, or upperShin falls below
// lowerShin and the path doubles back.
void configLimbBezierWithAnkle(BezierPath& path, Point2d hip, Point2d knee, Point2d ankle, Point2d toe,
                               double kneeBend, double ankleBend) {
    const Point2d upperShin = blendPoint2d(ankle, knee, kneeBend);
    const Point2d lowerShin = blendPoint2d(knee, ankle, ankleBend);
    const Point2d instep = blendPoint2d(toe, ankle, ankleBend);
    const double shinAngle = angleBetweenPoints(ankle, knee);
    const double shinHandle = handleFor(lowerShin, ankle);

    configThigh(path, hip, knee, kneeBend);
    placeSmoothPoint(*path.getPoint(2), upperShin, shinAngle, handleFor(upperShin, knee), shinHandle);
    placeSmoothPoint(*path.getPoint(3), lowerShin, shinAngle, shinHandle, handleFor(instep, ankle));
    placeSmoothPoint(*path.getPoint(4), instep, angleBetweenPoints(toe, ankle), handleFor(instep, toe), 0);
    path.getPoint(5)->setCoords(toe.x, toe.y);
    path.rebuild();
}

void renderCurvedLeg(Pen& pen, const ThreeDeePoint& hip, const ThreeDeePoint& knee, const ThreeDeePoint& foot,
                     double kneeWeight, int pieces) {
    const Point2d thigh = bendPoint(hip, knee, kneeWeight);
    pen.moveTo(hip.vPoint());
    pen.lineTo(thigh);
    drawBezier(pen, thigh, knee.vPoint(), knee.vPoint(), bendPoint(foot, knee, kneeWeight), pieces);
    pen.lineTo(foot.vPoint());
}

BezierSegment getCurvedLegBezierSegment(const ThreeDeePoint& hip, const ThreeDeePoint& knee,
                                        const ThreeDeePoint& foot, double kneeWeight) {
    return {bendPoint(hip, knee, kneeWeight), knee.vPoint(), knee.vPoint(),
            bendPoint(foot, knee, kneeWeight)};
}

void drawBezier(Pen& pen, Point2d start, Point2d controlA, Point2d controlB, Point2d end, int pieces) {
    const BezierSegment curve{start, controlA, controlB, end};
    // Starts at 1 because the pen must already stand at the start; the last piece lands on the
    // end.
    for (int i = 1; i <= pieces; ++i)
        pen.lineTo(curve.getValue(ratio(i, pieces)));
}

} // namespace quillory::LimbUtil
