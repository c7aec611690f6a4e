/*
 * Builds, samples, transforms and blends lists of points, which may also remember how they were
 * distributed along a path. The make functions fix the number of points and hand over to a
 * matching set function, which can also refill an existing set in place. Two-set arithmetic goes
 * by index and takes its count from the first set. The stored distribution and initial vertex
 * serve only the index lookups at the end and travel with a copy.
 */
#include "geometry/points/point_set.h"

#include "geometry/bezier/bezier_path.h"
#include "geometry/maths.h"
#include "geometry/matrix2d.h"
#include "geometry/pen.h"
#include "timing/curve_handler.h"

namespace quillory {

// The free make has to be written with its namespace throughout, because the class's own static
// make hides it.
PointSet::PointSet(PointArray points) : PointSet(quillory::make<PointArray>(std::move(points))) {}

// The array is shared with whoever passed it in, so later changes to its points show on both
// sides.
PointSet::PointSet(Ref<PointArray> points) : _points(std::move(points)) {}

Ref<PointSet> PointSet::make(int count) {
    return quillory::make<PointSet>(PointArray::filled(count));
}

Ref<PointSet> PointSet::makeCircle(double radius, int count) {
    return quillory::make<PointSet>(makeCirclePoints(count, radius));
}

Ref<PointSet> PointSet::makeArc(double startAngle, double endAngle, double radius, int count,
                                bool includeStart, bool includeEnd) {
    auto set = make(count);
    setArc(*set, startAngle, endAngle, radius, includeStart, includeEnd);
    return set;
}

// The path's distribution decides the number of points, so it must be set up before this is
// called.
Ref<PointSet> PointSet::makeFromWeightedBezierPath(const BezierPath& path, bool startAtInitialVertex) {
    auto set = make(path.totalDistroPoints());
    setPointSetFromBezierPath(*set, path, startAtInitialVertex);
    return set;
}

Ref<PointSet> PointSet::makeFromWeightedBezierPathWithProgCurve(const BezierPath& path,
                                                                const CurveHandler& curve) {
    auto set = make(path.totalDistroPoints());
    setPointSetFromBezierPathWithProgCurve(*set, path, curve);
    return set;
}

// The points are duplicated, but the copy refers to the same distribution handler.
Ref<PointSet> PointSet::copy() const {
    auto set = quillory::make<PointSet>(_points->copy());
    set->setPointDistroAndOffset(_distroHandler, _initialVertexFrac);
    return set;
}

void PointSet::setArc(PointSet& set, double startAngle, double endAngle, double radius, bool includeStart,
                      bool includeEnd) {
    // For four points, both ends included give the fractions 0, 1/3, 2/3 and 1; the start alone
    // gives 0 to 3/4, the end alone 1/4 to 1, and neither 1/5 to 4/5. A full turn should leave one
    // end out, or its first and last points coincide.
    const int skipped = includeStart ? 0 : 1;
    const int steps = set.numPoints() + skipped - (includeEnd ? 1 : 0);
    for (int i = 0; i < set.numPoints(); ++i)
        set.setPoint(i, polarToPoint(radius, blendNumbers(startAngle, endAngle, ratio(i + skipped, steps))));
}

void PointSet::setPointSetFromBezierPath(PointSet& set, const BezierChain& path, bool startAtInitialVertex) {
    // Only a BezierPath has an initial vertex; for any other chain the cast gives null and
    // sampling starts at 0.
    const auto* withVertex = startAtInitialVertex ? dynamic_cast<const BezierPath*>(&path) : nullptr;
    const int offset =
        withVertex ? truncateToInt(withVertex->initialVertexFrac * withVertex->totalDistroPoints()) : 0;
    const int count = set.numPoints();
    // The offset shifts which sample comes first, not where the samples lie: with 100 points and
    // an initial vertex at 0.25, the set runs from sample 25 to 99 and then from 0 to 24.
    for (int i = 0; i < count; ++i)
        set.setPoint(i, path.getPointAtFrac(path.getEvenFrac(wrapIndex(offset + i, count), count)));
}

// The curve is applied after the path's even spacing, so it bends progress that has already been
// weighted.
void PointSet::setPointSetFromBezierPathWithProgCurve(PointSet& set, const BezierChain& path,
                                                      const CurveHandler& curve) {
    for (int i = 0; i < set.numPoints(); ++i)
        set.setPoint(i, path.getPointAtFrac(curve.getVal(path.getEvenFrac(i, set.numPoints()))));
}

// Four points fall at 0, 0.25, 0.5 and 0.75. The end at 1 is left out, as it would repeat the
// start of a closed path. Weighting by getEvenFrac plays no part here.
void PointSet::setFromBezier(const BezierChain& path) {
    for (int i = 0; i < numPoints(); ++i)
        setPoint(i, path.getPointAtFrac(ratio(i, numPoints())));
}

void PointSet::interpolatePoints(PointSet& set, int perSpan) {
    interpolatePointsWithCurve(set, perSpan, CurveHandler());
}

void PointSet::interpolatePointsWithCurve(PointSet& set, int perSpan, const CurveHandler& curve) {
    // Spans are filled from the last to the first, so that insertions do not move the indices
    // still to be visited. The last span closes the shape back to point 0, so three points with
    // two per span become nine.
    for (int span = set.numPoints() - 1; span >= 0; --span) {
        const Point2d start = set.getPoint(span);
        const Point2d end = set.getWrappedPoint(span + 1);
        // Each insertion at the same index pushes the earlier ones along, so the points are made
        // from the end of the span backwards. The curve is therefore measured from the end: with
        // three per span and no easing, the first made is a quarter of the way back.
        for (int i = 1; i <= perSpan; ++i)
            set.insertPoint(span + 1, blendPoint2d(end, start, curve.getVal(ratio(i, perSpan + 1))));
    }
}

// The other set's count rules the loop, so any points of this set beyond it stay where they were.
void PointSet::match(const PointSet& other) {
    for (int i = 0; i < other.numPoints(); ++i)
        setPoint(i, other.getPoint(i));
}

void PointSet::shift(double dx, double dy) {
    for (Point2d& point : *_points)
        point += {dx, dy};
}

void PointSet::rotate(double angle) {
    Matrix2d turn;
    turn.rotate(angle);
    for (Point2d& point : *_points)
        point = turn.transformPoint(point);
}

void PointSet::scale(double factor) {
    for (Point2d& point : *_points)
        point *= factor;
}

void PointSet::scaleX(double factor) {
    for (Point2d& point : *_points)
        point.x *= factor;
}

void PointSet::scaleY(double factor) {
    for (Point2d& point : *_points)
        point.y *= factor;
}

// Each point is worked out before it is stored and depends on no other index, so the result may be
// a or b itself.
void PointSet::blendSets(const PointSet& a, const PointSet& b, PointSet& result, double t) {
    for (int i = 0; i < a.numPoints(); ++i)
        result.setPoint(i, blendPoint2d(a.getPoint(i), b.getPoint(i), t));
}

void PointSet::addSets(const PointSet& a, const PointSet& b, PointSet& result) {
    for (int i = 0; i < a.numPoints(); ++i)
        result.setPoint(i, a.getPoint(i) + b.getPoint(i));
}

void PointSet::subtractSets(const PointSet& a, const PointSet& b, PointSet& result) {
    for (int i = 0; i < a.numPoints(); ++i)
        result.setPoint(i, a.getPoint(i) - b.getPoint(i));
}

// Blends the steps between neighbouring points instead of the points, then lays the steps end to
// end. Halfway between the steps (2, 0) and (0, 2), a plain blend gives (1, 1), of length 1.41,
// while this one keeps the length at 2 and turns to 45 degrees.
void PointSet::blendSetsWithBlendedSegmentLengths(const PointSet& a, const PointSet& b, PointSet& result,
                                                  double t) {
    Point2d lastA;
    Point2d lastB;
    for (int i = 0; i < a.numPoints(); ++i) {
        // The exchange yields the point before and stores this one for the next round.
        const Point2d spanA = a.getPoint(i) - std::exchange(lastA, a.getPoint(i));
        const Point2d spanB = b.getPoint(i) - std::exchange(lastB, b.getPoint(i));
        // The first point has no step leading to it, so its position is blended directly; each
        // later point builds on the result before it, which ties the loop to ascending order.
        result.setPoint(i, i == 0 ? blendPoint2d(spanA, spanB, t)
                                  : result.getPoint(i - 1) + Maths::blendByLengthAndAngle(spanA, spanB, t));
    }
}

// Both ends are drawn: 2 to 5 backwards visits 5, 4, 3 and 2. Without moveFirst the chunk starts
// with a line, so it joins on to whatever the pen drew before.
void PointSet::drawChunkToGraphics(Pen& pen, int first, int last, bool moveFirst, bool forward) const {
    for (int i = 0; i <= last - first; ++i)
        pen.moveOrLineTo(getPoint(forward ? first + i : last - i), i == 0 && moveFirst);
}

void PointSet::setPointDistroAndOffset(Ref<PointDistroHandler> handler, double initialVertexFrac) {
    _distroHandler = std::move(handler);
    _initialVertexFrac = initialVertexFrac;
}

int PointSet::getPointIndexForSegIndex(int sourceIndex) const {
    return _distroHandler ? _distroHandler->getIndexForSourceIndex(sourceIndex) : 0;
}

// For 40 points and an initial vertex at 0.25 the shift is 10, so index 35 becomes 45 and wraps to
// 5.
int PointSet::getVertexAdjustedPointIndex(int index) const {
    return wrapIndex(roundToInt(_initialVertexFrac * numPoints()) + index, numPoints());
}

// The source index is turned into a point index before the shift, and the wrap uses the
// distribution's own count, not that of this set.
int PointSet::getVertexAdjustedPointIndexForSegIndex(int sourceIndex) const {
    const int count = _distroHandler ? _distroHandler->numPoints() : 0;
    return wrapIndex(getPointIndexForSegIndex(sourceIndex) + roundToInt(_initialVertexFrac * count), count);
}

} // namespace quillory
