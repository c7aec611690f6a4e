/*
 * Mixes paths point by point: between two poses, as weighted differences added to a target, or as
 * plain sums and differences. A shared helper first settles how many points may be touched; then
 * come positions and handles, then the starting vertex fraction. The rebuild is last, so that it
 * works on finished points. Handles are offsets, so they are combined apart from the positions.
 */
#include "geometry/bezier/bezier_path.h"
#include "geometry/maths.h"
#include "runtime/journal.h"

#include <algorithm>

namespace quillory {

namespace {

Point2d spanAfter(const BezierPath& path, int index) {
    return path.getPoint(index + 1)->getDiffFrom(*path.getPoint(index));
}

// Changes what the target already holds, so differences from several paths can pile up. In the
// polar form, lengths 10 and 14 with t = 0.5 lengthen a target of 20 to 22, and the turn is scaled
// by t likewise.
void addHandleDifference(Vector2d& target, Point2d base, Point2d other, double t, bool linear) {
    if (linear) {
        target.plus((other - base) * t);
        return;
    }
    target.setMag(target.getMag() + (pointLength(other) - pointLength(base)) * t);
    target.rotate(angleDifference(vectorAngle(other), vectorAngle(base)) * t);
}

/// How many points a path and its partners share. Partners that should be alike and are not are reported,
/// by the first point the shortest of them lacks, and only what they share is touched.
int sharedPoints(const BezierPath& path, const BezierPath& partnerA, const BezierPath& partnerB) {
    const BezierPath* shortest = &path;
    for (const BezierPath* partner : {&partnerA, &partnerB})
        if (partner->numPoints() < shortest->numPoints()) shortest = partner;
    const int shared = shortest->numPoints();
    if (shared < path.numPoints() || shared < partnerA.numPoints())
        reportMissing("bezier point", shortest->label + '/' + std::to_string(shared));
    return shared;
}

} // namespace

void BezierPath::blendPaths(BezierPath& a, BezierPath& b, BezierPath& result, double t, BlendStyle style) {
    const int numShared = sharedPoints(a, b, result);
    for (int i = 0; i < numShared; ++i) {
        // A point without an entry gets 0, the short way round.
        const int angleMode = style.angleModes && style.angleModes->hasIndex(i) ? (*style.angleModes)[i] : 0;
        BezierPathPoint::blendPoints(*a.getPoint(i), *b.getPoint(i), *result.getPoint(i), t,
                                     style.linearHandles, angleMode);
    }
    // Places the points again as a chain from point 0, which keeps its straight blend. Each step
    // starts at the point just placed, so the order must ascend. The spans are read after the
    // first loop has written to result, so result must not be a or b here.
    for (int i = 0; style.polarSegments && i < numShared - 1; ++i) {
        const Point2d span = Maths::blendByLengthAndAngle(spanAfter(a, i), spanAfter(b, i), t);
        result.getPoint(i + 1)->fromPoint(result.getPoint(i)->toPoint() + span);
    }
    result.initialVertexFrac = blendInitialVertexFrac(a, b, t);
    if (result.isWeighted()) result.blendDistro(a, b, t);
    result.rebuildUnlessSuspended();
}

void BezierPath::blendDistro(BezierPath& a, BezierPath& b, double t) {
    // Counts that are shared with a pose must not drift with the blend.
    if (_distroData.use_count() > 1) setPointDistro(*_distroData);
    // Turning weighting on pads the counts only while the handler is being built, and not at all
    // for a normalized pose, so they are padded again before they are read.
    for (BezierPath* pose : {&a, &b}) {
        pose->setDoWeighting(true);
        pose->padDistroData();
    }
    for (int i = 0; i < std::min({a.numPoints(), b.numPoints(), numPoints()}); ++i)
        _distroData->set(i, roundToInt(blendNumbers(a.pointDistroData()[i], b.pointDistroData()[i], t)));
    pointDensity = roundToInt(blendNumbers(a.pointDensity, b.pointDensity, t));
}

// The fraction runs in a circle and takes the shorter arc: from 0.9 to 0.1 the step is +0.2, so t
// = 0.25 gives 0.95. The added 1 keeps the sum positive, because fmod would keep a minus sign.
double BezierPath::blendInitialVertexFrac(const BezierPath& a, const BezierPath& b, double t) {
    const double shortWay = std::remainder(b.initialVertexFrac - a.initialVertexFrac, 1);
    return std::fmod(1 + a.initialVertexFrac + shortWay * t, 1);
}

void BezierPath::addPath(BezierPath& target, const BezierPath& base, const BezierPath& other, double t,
                         bool linearHandles) {
    const int numShared = sharedPoints(target, base, other);
    for (int i = 0; i < numShared; ++i) {
        BezierPathPoint& point = *target.getPoint(i);
        const BezierPathPoint& from = *base.getPoint(i);
        const BezierPathPoint& to = *other.getPoint(i);
        point.plus(to.getDiffFrom(from) * t);
        for (const int side : {0, 1})
            addHandleDifference(point.getHandle(side), from.getHandle(side), to.getHandle(side), t,
                                linearHandles);
    }
    // Replaced, not accumulated: after several calls the last one decides it.
    target.initialVertexFrac = blendInitialVertexFrac(base, other, t);
    target.rebuildUnlessSuspended();
}

void BezierPath::blendMultiplePaths(BezierPath& target, const BezierPath& base, const BezierPaths& paths,
                                    const FloatArray& weights, bool linearHandles) {
    // The differences are added onto the base, so the target must start equal to it. With a base x
    // of 10, paths at 14 and 12 and weights 0.5 and 1, x becomes 10 + 2 + 2 = 14.
    target.matchState(base);
    for (int i = 0; i < paths.count(); ++i)
        addPath(target, base, *paths[i], weights[i], linearHandles);
}

void BezierPath::addPaths(const BezierPath& a, const BezierPath& b, BezierPath& result) {
    sumPaths(a, b, 1, result);
}

void BezierPath::subtractPaths(const BezierPath& a, const BezierPath& b, BezierPath& result) {
    sumPaths(a, b, -1, result);
}

void BezierPath::sumPaths(const BezierPath& a, const BezierPath& b, int signOfB, BezierPath& result) {
    const auto sum = [signOfB](Point2d fromA, Point2d fromB) { return fromA + fromB * signOfB; };
    const int numShared = sharedPoints(result, a, b);
    for (int i = 0; i < numShared; ++i) {
        BezierPathPoint& point = *result.getPoint(i);
        const BezierPathPoint& pointA = *a.getPoint(i);
        const BezierPathPoint& pointB = *b.getPoint(i);
        point.fromPoint(sum(pointA, pointB));
        for (const int side : {0, 1})
            point.getHandle(side).fromPoint(sum(pointA.getHandle(side), pointB.getHandle(side)));
    }
    // Fractions are not summed; the result starts midway along the shorter arc, whatever the sign
    // of b.
    result.initialVertexFrac = blendInitialVertexFrac(a, b, 0.5);
    result.rebuildUnlessSuspended();
}

} // namespace quillory
