/*
 * Builds and reshapes paths point by point: smooth curves along polylines, mirrored or joined
 * copies, and clones seen from another frame. Functions that return a new path leave their input
 * as it was; those taking a mutable path change it in place. Where points are inserted or
 * appended, rebuilding is suspended first, so `rebuild` has to run before the path is handed back.
 * Mirroring reflects across an axis through the origin, so a half must start on that axis.
 */
#include "geometry/bezier/bezier_util.h"
#include "geometry/morph/bezier_sequence.h"

namespace quillory::BezierUtil {

namespace {

Point2d mirror(Point2d offset, bool inX) {
    return inX ? scalePointX(offset, -1) : scalePointY(offset, -1);
}

/// The point as it stands in the other half of a symmetric outline, which is walked the other way.
Ref<BezierPathPoint> makeMirroredPoint(const BezierPathPoint& point, bool inX) {
    // The handles change places because the image is walked backwards. Mirrored in x, a point (3,
    // 4) with handle 1 at (1, 0) becomes (-3, 4) with handle 0 at (-1, 0).
    auto image = make<BezierPathPoint>(mirror(point, inX), mirror(point.getHandle(1), inX),
                                       mirror(point.getHandle(0), inX));
    image->label = point.label;
    return image;
}

/// Makes a point on the axis symmetric, keeping one of its handles.
void mirrorHandle(BezierPathPoint& point, int kept, bool inX) {
    point.getHandle(1 - kept).fromPoint(mirror(point.getHandle(kept), inX));
}

} // namespace

// One touching point for each of the `count - 1` spans, plus the two ends, makes `count + 1`: a
// polyline of four points needs five.
Ref<BezierPath> initBezierFromPointArray(int count) {
    constexpr double TINY_HANDLE = 0.00001;
    auto path = BezierPath::makeWithNumPoints(count + 1);
    for (const auto& point : path->getPoints())
        point->setHandleAngleAndLength(0, TINY_HANDLE);
    return path;
}

BezierPath& updateBezierFromPointArray(BezierPath& path, const PointArray& polyline, double firstFrac,
                                       double lastFrac, double handleFrac) {
    const int count = polyline.count();
    for (int i = 1; i < count; ++i) {
        const Point2d from = polyline[i - 1];
        const Point2d to = polyline[i];
        // With only two polyline points the single span counts as the first, and `lastFrac` goes
        // unused.
        const double frac = i == 1 ? firstFrac : (i == count - 1 ? lastFrac : 0.5);
        BezierPathPoint& touch = *path.getPoint(i);
        touch.fromPoint(from + (to - from) * frac);
        // At the default 2/3, a span of 12 touched in the middle gets two handles of 4. Between
        // two such points the cubic then equals the quadratic curve whose control point is the
        // shared corner.
        touch.setHandleLengths(handleFrac * touch.distanceFrom(from), handleFrac * touch.distanceFrom(to));
        touch.setBezierAngle(angleBetweenPoints(touch, from));
    }

    BezierPathPoint& start = *path.getPoint(0);
    start.fromPoint(polyline.first());
    // Reverses the incoming handle of point 1, so the loop above must have placed it. Both ends
    // and both handles lie on the first span, which makes this stretch straight.
    start.getHandle(1).fromPoint(-path.getPoint(1)->getHandleCoords(0));

    constexpr double END_HANDLE_FRAC = 1.0 / 6;
    BezierPathPoint& end = *path.getPoint(count);
    end.fromPoint(polyline.last());
    const Point2d lastSpan = end.getDiffFrom(*path.getPoint(count - 1));
    end.setHandleLength(0, pointLength(lastSpan) * END_HANDLE_FRAC);
    end.setBezierAngle(vectorAngle(lastSpan));
    path.rebuild();
    return path;
}

Ref<BezierPathSequence> makePathSequence(const BezierGroup& group, const Array<std::string>& labels,
                                         Point2d regPoint, double angle) {
    BezierPaths states;
    for (const std::string& label : labels) {
        const auto& state = states.push(group.getPath(label)->clone());
        // Shifting comes first: it brings the registration point to the origin, which the rotation
        // then leaves in place.
        state->shiftPoints(-regPoint);
        state->rotatePoints(-angle);
    }
    return make<BezierPathSequence>(std::move(states));
}

void rotatePointsBeyondIndex(BezierPath& path, int index, double angle) {
    const Point2d pivot = *path.getPoint(index);
    for (int i = index + 1; i < path.getPoints().count(); ++i)
        path.getPoint(i)->minus(pivot).rotate(angle).plus(pivot);
    path.rebuild();
}

Ref<BezierPath> mirrorPathX(const BezierPath& path) {
    const auto half = path.clone();
    half->zeroX();
    auto whole = half->clone();
    whole->suspendRebuild();
    mirrorHandle(*whole->getFirstPoint(), 1, true);
    // Each image goes in front of the previous one, so 0, 1, 2 becomes 2', 1', 0, 1, 2. Reading
    // from `half` keeps the indices steady while `whole` grows.
    for (int i = 1; i < half->numPoints(); ++i)
        whole->insertPoint(makeMirroredPoint(*half->getPoint(i), true), 0);
    whole->rebuild();
    return whole;
}

Ref<BezierPath> makeMirroredCopy(const BezierPath& path, bool closeEnds, bool mirrorInX) {
    auto whole = path.cloneAsUnweighted();
    whole->suspendRebuild();
    if (closeEnds) whole->setDoLoop(true);
    whole->setDoWeighting(path.isWeighted());
    mirrorHandle(*whole->getFirstPoint(), 1, mirrorInX);
    if (closeEnds) mirrorHandle(*whole->getLastPoint(), 0, mirrorInX);

    // In a closed outline the end point lies on the axis and is its own image, so it is left out.
    // Four points give six when closed and seven when open.
    const int lastMirrored = path.getPoints().count() - (closeEnds ? 2 : 1);
    for (int i = 1; i <= lastMirrored; ++i) {
        whole->insertPoint(makeMirroredPoint(*path.getPoint(i), mirrorInX), 0);
        if (path.isWeighted()) whole->setDistroForSeg(0, path.pointDistroData()[i]);
    }
    if (closeEnds) whole->shiftPointSequence(1);
    whole->rebuild();
    return whole;
}

Ref<BezierPath> joinSegmentsWithOverlappingPoint(const BezierPath& first, const BezierPath& second) {
    auto joined = first.clone();
    joined->suspendRebuild();
    const int joint = joined->numPoints() - 1;
    // The joint keeps its position and incoming handle from `first`; only the outgoing handle
    // comes from `second`, whose first point is not added.
    joined->getPoint(joint)->getHandle(1).match(second.getFirstPoint()->getHandle(1));
    for (int i = 0; i < second.getPoints().count() - 1; ++i) {
        joined->pushPoint(second.getPoint(i + 1)->clone());
        if (!first.isWeighted()) continue;
        const bool hasHandler = second.getPointDistroHandler() != nullptr;
        joined->setDistroForSeg(joint + i,
                                hasHandler ? second.getDistroForSeg(i) : second.pointDistroData()[i]);
    }
    joined->rebuild();
    return joined;
}

bool pathsMatch(const BezierPath& a, const BezierPath& b, double positionTolerance, double angleTolerance) {
    // Walks the points of `a` and reads the same indices in `b`, which therefore needs at least as
    // many.
    for (int i = 0; i < a.getPoints().count(); ++i) {
        const BezierPathPoint& pointA = *a.getPoint(i);
        const BezierPathPoint& pointB = *b.getPoint(i);
        if (pointA.distanceFrom(pointB) > positionTolerance) return false;
        for (const int side : {0, 1}) {
            const double turn = angleDifference(pointA.getHandleAngle(side), pointB.getHandleAngle(side));
            if (std::fabs(turn) > angleTolerance) return false;
        }
    }
    return true;
}

} // namespace quillory::BezierUtil
