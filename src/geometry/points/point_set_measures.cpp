/*
 * Turns fractions along a PointSet into points and directions, and finds where the set reaches a
 * value, lies furthest or is crossed by a line. A fraction becomes a span index plus a remainder,
 * and the point is then blended between that span's two ends. A looped set of n points has n
 * spans, the last one closing it, while an open one has n - 1. Lengths and crossings always treat
 * the set as closed.
 */
#include "geometry/maths.h"
#include "geometry/points/point_set.h"
#include "runtime/short_cuts.h"

namespace quillory {

namespace {

/// The small step over which directions are measured.
constexpr double PROBE = 0.001;

using Coordinate = double Point2d::*;

// With 5 points and a fraction of 0.5, a looped set gives 2.5, which is halfway along span 2, and
// an open one gives exactly point 2. Flooring keeps the remainder from 0 up to 1 for negative
// fractions too, and the index is then wrapped into the set.
IntFloatPair findSpan(const PointSet& set, double frac, bool looped) {
    const double along = (looped ? set.numPoints() : set.numPoints() - 1) * frac;
    const int index = floorToInt(along);
    return makeIntFloatPair(wrapIndex(index, set.numPoints()), along - index);
}

Point2d pointOnSpan(const PointSet& set, IntFloatPair span) {
    return blendPoint2d(set.getPoint(span.index), set.getWrappedPoint(span.index + 1), span.frac);
}

// For x values 0, 10, 20, 30, 40 and a target of 15, the search stops at index 2 and gives (2 + 5
// / 10) / 5 = 0.5. The search goes no further than the last point but one, so larger values are
// extrapolated from the span before it and are not held to 1. The coordinate has to rise for the
// search to mean anything.
double findFracReaching(const PointSet& set, Coordinate coordinate, double value) {
    const auto at = [&](int index) { return set.getPoint(index).*coordinate; };
    const int count = set.numPoints();
    if (count < 3 || value <= at(0)) return 0;
    int index = 1;
    while (index < count - 2 && at(index) < value)
        ++index;
    return (index + (value - at(index - 1)) / (at(index) - at(index - 1))) / count;
}

/// The first point that lies furthest along an axis, in the direction of the sign.
int findExtremeIndex(const PointSet& set, Coordinate coordinate, int sign) {
    // A sign of -1 turns the search for the largest value into one for the smallest.
    const auto reach = [&](int index) { return sign * set.getPoint(index).*coordinate; };
    int best = -1;
    // The strict comparison keeps the first of equal points, and testing best first avoids reading
    // index -1.
    for (int i = 0; i < set.numPoints(); ++i)
        if (best < 0 || reach(i) > reach(best)) best = i;
    return best;
}

Point2d findExtremePoint(const PointSet& set, Coordinate coordinate, int sign) {
    const int index = findExtremeIndex(set, coordinate, sign);
    return index < 0 ? UNSET_POINT : set.getPoint(index);
}

} // namespace

Point2d PointSet::getPointAtFrac(const PointSet& set, double frac, bool looped) {
    if (looped) return pointOnSpan(set, findSpan(set, frac, true));
    return pointOnSpan(
        set, ShortCuts::getIndexAndRemainderForProgAndCountBetweenPoints(frac, set.numPoints(), false));
}

// Measures across a step on each side, so at a corner the angle falls between those of the two
// spans. The later point goes first.
double PointSet::getAngleAtFrac(const PointSet& set, double frac, bool looped) {
    return angleBetweenPoints(getPointAtFrac(set, frac + PROBE, looped),
                              getPointAtFrac(set, frac - PROBE, looped));
}

PointAnglePair PointSet::getPointAndAngleAtFrac(const PointSet& set, double frac, bool looped) {
    // Near the end the start moves back so that the probe stays within the set. The returned point
    // moves with it: a fraction of 1 gives the point at 0.999.
    const double start = frac < 1 - PROBE ? frac : frac - PROBE;
    const Point2d point = getPointAtFrac(set, start, looped);
    return {point, angleBetweenPoints(getPointAtFrac(set, start + PROBE, looped), point)};
}

// Uses one span for both answers, so the angle is constant along a span and jumps at each point.
void PointSet::configPointAndAngleAtFrac(PointAnglePair& pair, const PointSet& set, double frac,
                                         bool looped) {
    const IntFloatPair span = findSpan(set, frac, looped);
    pair = {pointOnSpan(set, span),
            angleBetweenPoints(set.getWrappedPoint(span.index + 1), set.getPoint(span.index))};
}

double PointSet::getFracForX(const PointSet& set, double x) {
    return findFracReaching(set, &Point2d::x, x);
}

double PointSet::getFracForY(const PointSet& set, double y) {
    return findFracReaching(set, &Point2d::y, y);
}

Point2d PointSet::getMinXPoint(const PointSet& set) {
    return findExtremePoint(set, &Point2d::x, -1);
}

Point2d PointSet::getMaxXPoint(const PointSet& set) {
    return findExtremePoint(set, &Point2d::x, 1);
}

Point2d PointSet::getMinYPoint(const PointSet& set) {
    return findExtremePoint(set, &Point2d::y, -1);
}

Point2d PointSet::getMaxYPoint(const PointSet& set) {
    return findExtremePoint(set, &Point2d::y, 1);
}

int PointSet::getMinYIndex(const PointSet& set) {
    return findExtremeIndex(set, &Point2d::y, -1);
}

int PointSet::getMaxYIndex(const PointSet& set) {
    return findExtremeIndex(set, &Point2d::y, 1);
}

// Indices wrap, so a range may run past the last point; a range that does not ascend measures 0.
double PointSet::getDistBetweenIndices(const PointSet& set, int from, int to) {
    double length = 0;
    for (int i = from; i < to; ++i)
        length += pointDistance(set.getWrappedPoint(i), set.getWrappedPoint(i + 1));
    return length;
}

double PointSet::getTotalLength(const PointSet& set) {
    // Ending at the count rather than the last index adds the closing span.
    return getDistBetweenIndices(set, 0, set.numPoints());
}

Bounds PointSet::determineBounds() const {
    Bounds bounds = Bounds::cleared();
    for (const Point2d point : *_points)
        bounds.integratePoint(point);
    return bounds;
}

FloatArray PointSetUtil::getIntersectionProgValsWithLoop(const PointSet& set, double x, double y,
                                                         double angle) {
    FloatArray fracs;
    getIntersectionProgValsWithLoop(set, x, y, angle, fracs);
    return fracs;
}

void PointSetUtil::getIntersectionProgValsWithLoop(const PointSet& set, double x, double y, double angle,
                                                   FloatArray& fracs) {
    fracs.clear();
    for (int i = 0; i < set.numPoints(); ++i) {
        // For i = 0 this wraps to the last point, so the closing span is tested first.
        const Point2d start = set.getWrappedPoint(i - 1);
        const Point2d end = set.getPoint(i);
        const Point2d crossing = Maths::getIntersection({x, y}, start, angle, angleBetweenPoints(end, start));
        // Spans of no length are skipped, which also keeps the division below from being by zero.
        if (start == end || !Maths::isPointWithinSegmentBounds(crossing, start, end)) continue;
        // The span into point i starts at i - 1. With 4 points, halfway into point 1 is 0.5 / 4 =
        // 0.125, while halfway along the closing span is -0.5 / 4 = -0.125, which becomes 0.875.
        const double frac =
            (i - 1 + pointDistance(crossing, start) / pointDistance(end, start)) / set.numPoints();
        fracs.push(frac < 0 ? frac + 1 : frac);
    }
}

} // namespace quillory
