/*
 * Lays smooth curves along a row of points by putting path points on the segments between them,
 * mostly at the midpoints, with handles along the segment. Neighbouring spans therefore meet in a
 * shared direction. The open, straight-ended and looped forms differ in how they treat the ends
 * and in how many path points they fill, so the path must already have the right number. Each
 * update finishes with a rebuild, once all the points are placed.
 */
#include "motion/webs/node_system.h"

#include "motion/path_fitting.h"

namespace quillory {
namespace {

// With these handle lengths each cubic span is exactly the quadratic curve round one node.
constexpr double MIDDLE_HANDLE = 1.0 / 3;
// An end point sits a whole segment from its control node, and a midpoint half of one. On a
// segment of length 12 the handles are thus 8 and 4, two thirds of the way in both cases.
constexpr double END_HANDLE = 2.0 / 3;

/// Puts a path point on the segment from `a` to `b`, heading along it.
void placeOnSegment(BezierPathPoint& point, Point2d a, Point2d b, double along, double handleShare,
                    double turn = 0) {
    const double handle = pointDistance(a, b) * handleShare;
    placeSmoothPoint(point, blendPoint2d(a, b, along), angleBetweenPoints(b, a) + turn, handle, handle);
}

} // namespace

Ref<BezierPath> NodeSystem::getEmptyBezierPathForNumNodes(int count) {
    return BezierPath::makeWithNumPoints(count - 1);
}

Ref<BezierPath> NodeSystem::getEmptyBezierLoopForNumNodes(int count) {
    return BezierPath::makeWithNumPoints(count, true);
}

void NodeSystem::updateBezierPathFromNodeArray(BezierPath& path, PointSequence points) {
    updateBezierPathFromNodeArrayWithEndCurls(path, points, 0, 0);
}

void NodeSystem::updateBezierPathFromNodeArrayWithEndCurls(BezierPath& path, PointSequence points,
                                                           double startCurl, double endCurl) {
    // Needs at least three points, for the turns at both ends. Five nodes fill four path points:
    // the first node, the midpoints of 1-2 and 2-3, and the last node.
    const int last = points.count() - 1;
    // A curl of 0 aims the end straight at its neighbour, and 1 adds half the turn found at that
    // neighbour. The signs differ because the start is followed backward: a quarter turn there
    // gives minus an eighth at the start, but plus an eighth at the end.
    const double startTurn = -0.5 * startCurl * turnAt(points[0], points[1], points[2]);
    const double endTurn = 0.5 * endCurl * turnAt(points[last - 2], points[last - 1], points[last]);

    placeOnSegment(*path.getPoint(0), points[0], points[1], 0, END_HANDLE, startTurn);
    for (int i = 1; i < last - 1; ++i)
        placeOnSegment(*path.getPoint(i), points[i], points[i + 1], 0.5, MIDDLE_HANDLE);
    placeOnSegment(*path.getPoint(last - 1), points[last - 1], points[last], 1, END_HANDLE, endTurn);
    path.rebuild();
}

/// A control point just inside each end keeps the first and last spans straight.
void NodeSystem::updateBezierPathFromNodeArrayWithStraightEnds(BezierPath& path, PointSequence points) {
    constexpr double INSET = 0.01;

    const int last = points.count() - 1;
    const auto control = [&](int i) {
        if (i == 0) return blendPoint2d(points[0], points[1], INSET);
        return i == last ? blendPoint2d(points[last], points[last - 1], INSET) : points[i];
    };

    placeOnSegment(*path.getPoint(0), points[0], points[1], 0, MIDDLE_HANDLE);
    // Path points are one ahead of the controls, as point 0 is the end itself. On a first segment
    // of length 100 the control lies 1 in, so point 1 falls at 50.5.
    for (int i = 0; i < last; ++i)
        placeOnSegment(*path.getPoint(i + 1), control(i), control(i + 1), 0.5, MIDDLE_HANDLE);
    placeOnSegment(*path.getPoint(last + 1), control(last), points[last], 1, MIDDLE_HANDLE);
    path.rebuild();
}

void NodeSystem::updateBezierLoopFromNodeArray(BezierPath& path, PointSequence points) {
    // The remainder joins the last point back to the first: of four, path point 3 lies between
    // points 3 and 0.
    for (int i = 0; i < points.count(); ++i)
        placeOnSegment(*path.getPoint(i), points[i], points[(i + 1) % points.count()], 0.5, MIDDLE_HANDLE);
    path.rebuild();
}

} // namespace quillory
