/*
 * Finds the joint of a two-segment limb by treating half of it as a right triangle: the segment is
 * the long side, half the span is the base, and the height is how far the joint stands out from
 * the middle. The 3D variants choose a plane, solve there and turn the result back.
 */
#include "threedee/drawing/three_dee_limb_util.h"

namespace quillory::ThreeDeeLimbUtil {
namespace {

/// How far the joint stands out from the line between the ends.
double bendOf(double halfSpan, double segLength, double stretch) {
    if (stretch != NO_STRETCH) segLength += halfSpan / (2 * stretch);
    // A segment of 50 over a half span of 30 stands out by 40. Clamping at 0 keeps the root real
    // when the segments are too short, which leaves the joint midway.
    return std::sqrt(std::fmax(segLength * segLength - halfSpan * halfSpan, 0));
}

Point2d jointFromStart(Point2d span, double offset) {
    return span / 2 + polarToPoint(offset, vectorAngle(span) + HALF_PI);
}

} // namespace

Point2d getJointCoords2d(Point2d start, Point2d end, double segLength, double stretch, int side) {
    const Point2d span = end - start;
    return start + jointFromStart(span, side * bendOf(pointLength(span) / 2, segLength, stretch));
}

Point3d getJointCoords(Point3d start, Point3d end, double segLength, double stretch, int side) {
    const Point2d joint = getJointCoords2d({start.x, start.z}, {end.x, end.z}, segLength, stretch, side);
    return {joint.x, (start.y + end.y) / 2, joint.y};
}

Point3d getJointCoords3d(Point3d start, Point3d end, double segLength, double stretch, int side) {
    const Point3d span = end - start;
    const Point2d upright =
        getJointCoords2d({}, {hypotenuse(span.x, span.y), span.z}, segLength, stretch, side);
    // The plane's first coordinate is level distance, so it is turned back to the span's heading
    // in x and y. The second is already z.
    const Point2d level = polarToPoint(upright.x, std::atan2(span.y, span.x));
    return start + Point3d{level.x, level.y, upright.y};
}

Point3d getJointCoords3dYZ(Point3d start, Point3d end, double segLength, int side, double minOffset) {
    const Point3d span = end - start;
    double bend = bendOf(point3dLength(span) / 2, segLength, NO_STRETCH);
    // Other sides bypass the minimum, and a side of 0 puts the joint on the straight line.
    if (minOffset != NO_MIN_OFFSET && std::abs(side) == 1) bend = std::fmax(bend, minOffset);

    const Point2d inPlane = jointFromStart({hypotenuse(span.y, span.z), span.x}, side * bend);
    const Point2d aboutX = polarToPoint(inPlane.x, std::atan2(span.y, span.z));
    // The angle was measured from z toward y, so the cosine part belongs to z and the sine part to
    // y.
    return start + Point3d{inPlane.y, aboutX.y, aboutX.x};
}

} // namespace quillory::ThreeDeeLimbUtil
