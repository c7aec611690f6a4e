/*
 * Turns curves into polylines and works on the results: drawing, bending flat shapes along a
 * chain, finding the nearest place and crossing with a line. Fractions are either raw, where each
 * segment of a path has an equal share, weighted by sample counts, or normalized by arc length.
 * Functions that take a chain as const do not normalize it, so the caller must have done so before
 * asking for normalized samples or bending along it. Bending reads a place and direction on the
 * chain at a point's x, then steps sideways by its y.
 */
#include "geometry/bezier/bezier_util.h"
#include "geometry/maths.h"
#include "geometry/pen.h"

namespace quillory::BezierUtil {

namespace {

// Looks at the two handles that shape the segment; the modulo lets the last point look at the
// first. A segment with longer handles counts as curved even if they lie along its chord.
bool isStraightAfter(const BezierPath& path, int index) {
    constexpr double SHORTEST_HANDLE = 0.1;
    return path.getPoint(index)->getHandleLength(1) < SHORTEST_HANDLE &&
           path.getPoint((index + 1) % path.numPoints())->getHandleLength(0) < SHORTEST_HANDLE;
}

/// Appends points from one fraction up to, but not at, another.
void appendSamples(PointArray& points, const BezierChain& chain, FloatPair fracs, int count,
                   bool normalized) {
    // Four samples from 0.5 to 1 fall at 0.5, 0.625, 0.75 and 0.875. Leaving out the end lets
    // consecutive stretches join without a doubled point.
    for (int i = 0; i < count; ++i)
        points.push(chain.samplePoint(fracs.getBlend(ratio(i, count)), normalized));
}

// At angle 0 an offset of 2 moves the point by (0, 2); at other angles that step turns with the
// chain.
Point2d offsetAcross(const PointAnglePair& place, double offset) {
    return place.pt + rotatePoint({0, offset}, place.ang);
}

/// Measures the direction over a much shorter step than the chain itself does.
Point2d wrapFinely(Point2d flat, const BezierChain& chain) {
    constexpr double PROBE = 0.0001;
    const Point2d point = chain.getNormalizedPointAtDistance(flat.x);
    const Point2d ahead = chain.getNormalizedPointAtDistance(flat.x + PROBE);
    return offsetAcross({point, angleBetweenPoints(ahead, point)}, flat.y);
}

} // namespace

PointArray getPointsFromBezierChain(int count, BezierChain& chain, bool normalized) {
    PointArray points;
    definePointsFromBezierChain(count, points, chain, normalized);
    return points;
}

void definePointsFromBezierChain(int count, PointArray& points, BezierChain& chain, bool normalized) {
    // Normalizing has to precede the loop, which samples by arc length. Points are then set by
    // index without clearing, so a longer array keeps its tail beyond `count`.
    if (normalized) chain.initNormalize();
    for (int i = 0; i < count; ++i)
        points.set(i, chain.samplePoint(chain.getEvenFrac(i, count), normalized));
}

PointArray getPointsFromWeightedBezierPath(const BezierPath& path) {
    PointArray points;
    appendSamples(points, path, {0, 1}, path.totalDistroPoints(), false);
    return points;
}

PointArray getPointsFromBezierPathWithPointDistro(const BezierPath& path, const PointDistroHandler& distro) {
    const int count = path.numPoints();
    PointArray points;
    // Each segment fills an equal share of the fractions, whatever its count. Four segments with
    // counts 2, 1, 1 and 4 give 0, 0.125, 0.25, 0.5, 0.75, 0.8125, 0.875 and 0.9375.
    for (int i = 0; i < count; ++i)
        appendSamples(points, path, {ratio(i, count), ratio(i + 1, count)}, distro.getDistro(i), false);
    return points;
}

PointArray getPointsFromBezierLoop(const BezierPath& path, int pointsPerSegment, LoopSampling sampling) {
    PointArray points;
    definePointsFromBezierLoop(points, path, pointsPerSegment, sampling);
    return points;
}

void definePointsFromBezierLoop(PointArray& points, const BezierPath& path, int pointsPerSegment,
                                LoopSampling sampling) {
    const int count = path.numPoints();
    points.clear();
    // The same total is spread over the whole path here, so samples need not fall on its points.
    if (!sampling.perSegment) {
        appendSamples(points, path, {0, 1}, pointsPerSegment * count, sampling.normalized);
        return;
    }
    // Normalized sampling needs the path's points as arc-length fractions too. With segments of
    // 30, 10, 10 and 10, point 1 is at 0.25 by index but at 0.5 by length.
    const auto fracAt = [&](int index) {
        return sampling.normalized ? path.getNormalizedFracAtFrac(ratio(index, count)) : ratio(index, count);
    };
    for (int i = 0; i < count; ++i) {
        // The end of a straight segment arrives as the start of the next one, so a square without
        // handles yields just its four corners.
        if (sampling.skipStraight && isStraightAfter(path, i))
            points.push(*path.getPoint(i));
        else
            appendSamples(points, path, {fracAt(i), fracAt(i + 1)}, pointsPerSegment, sampling.normalized);
    }
}

void drawPathFromBezierChain(Pen& pen, const BezierChain& chain, int count, bool close) {
    const Point2d start = chain.getPointAtFrac(0);
    pen.moveTo(start);
    for (int i = 1; i <= count; ++i)
        pen.lineTo(chain.getPointAtFrac(ratio(i, count)));
    if (close) pen.lineTo(start);
}

// Samples (0, 0), (4, 0), (4, 2) and (0, 2) have the mean (2, 1), so the path moves by (-2, -1).
// `count` must be at least 1.
void centerBezierPath(BezierPath& path, int count) {
    Point2d sum;
    for (int i = 0; i < count; ++i)
        sum += path.getPointAtFrac(path.getEvenFrac(i, count));
    path.shiftPoints(-sum / count);
}

void wrapShapePointArrayAroundBezierSegment(PointArray& points, const BezierChain& chain) {
    copyWrapShapePointArrayAroundBezierSegment(points, points, chain);
}

void copyWrapShapePointArrayAroundBezierSegment(const PointArray& source, PointArray& target,
                                                const BezierChain& chain) {
    // Source and target may be the same array, because element i is read in full before it is
    // overwritten and no later step reads it again.
    for (int i = 0; i < source.count(); ++i)
        target.set(i, offsetAcross(chain.getNormalizedPointAndAngleAtDistance(source[i].x), source[i].y));
}

PointArray wrapShapePointsAroundBezierSegment(const PointArray& points, const BezierChain& chain) {
    PointArray wrapped;
    for (const Point2d point : points)
        wrapped.push(wrapFinely(point, chain));
    return wrapped;
}

Array<Ref<Vector2d>> wrapShapeVectorsAroundBezierSegment(const Array<Ref<Vector2d>>& vectors,
                                                         const BezierChain& chain) {
    Array<Ref<Vector2d>> wrapped;
    for (const auto& vector : vectors)
        wrapped.push(make<Vector2d>(wrapFinely(*vector, chain)));
    return wrapped;
}

// `normalized` concerns only how the shape is sampled; distances along `chain` are by arc length
// either way.
PointArray wrapShapeBezierAroundBezierSegment(int count, BezierChain& shape, const BezierChain& chain,
                                              bool normalized) {
    return wrapShapePointsAroundBezierSegment(getPointsFromBezierChain(count, shape, normalized), chain);
}

// Bends in place with the chain's own angles, whereas the variant that returns an array measures
// finer ones, so the two can differ slightly.
void wrapShapeBezierAroundBezierSegmentWithPoints(int count, PointArray& points, BezierChain& shape,
                                                  const BezierChain& chain, bool normalized) {
    definePointsFromBezierChain(count, points, shape, normalized);
    wrapShapePointArrayAroundBezierSegment(points, chain);
}

// Picks the best of a few evenly spread samples, then walks downhill from it in halving steps. The
// walk finds the minimum near that sample, so a path with several near approaches needs enough
// coarse samples to start by the right one.
double getClosestFracToCoords(const BezierChain& path, Point2d point, ClosestFracSearch search) {
    constexpr double PROBE = 0.00001;
    const auto wrap = [&](double frac) { return path.doLoop() ? wrapToUnit(frac) : frac; };
    const auto distanceAt = [&](double frac) {
        return getDistFromPtAtFrac(path, point, frac, search.normalized);
    };

    double best = search.start;
    double bestDistance = INF;
    for (int i = 0; i < search.coarseSamples; ++i) {
        // Both ends of the range are sampled: five samples over 0 to 1 fall at 0, 0.25, 0.5, 0.75
        // and 1. The `max` avoids dividing by zero when there is one sample.
        const double along = search.start + search.range * ratio(i, std::max(search.coarseSamples - 1, 1));
        const double frac = along > 1 ? wrap(along) : along;
        if (const double distance = distanceAt(frac); distance < bestDistance) {
            best = frac;
            bestDistance = distance;
        }
    }

    // By default the steps are 0.1, 0.05, 0.025, 0.0125 and 0.00625. From 0.5 towards a minimum at
    // 0.56 they lead to 0.6, 0.55, 0.575, 0.5625 and 0.55625. A step is taken even from the exact
    // spot, so the last one limits the precision.
    double step = search.range / search.coarseSamples;
    for (int i = 0; i < search.refinements; ++i) {
        step /= 2;
        best += distanceAt(wrap(best + PROBE)) < distanceAt(wrap(best - PROBE)) ? step : -step;
    }
    return std::min(std::max(wrap(best), search.start), search.start + search.range);
}

double getDistFromPtAtFrac(const BezierChain& path, Point2d point, double frac, bool normalized) {
    return pointDistance(point, path.samplePoint(frac, normalized));
}

PointArray getIntersectionsWithLine(const BezierPath& path, double x, double y, double angle) {
    static PointArray outline; // Keeps its storage from call to call.
    outline.clear();
    for (int i = 0; i < path.totalDistroPoints(); ++i)
        outline.push(path.getPointAtDistroIndex(i));
    // Repeating the first sample closes the polygon, so a line can also cross the edge from the
    // last sample back to the first.
    outline.push(path.getPointAtDistroIndex(0));

    PointArray crossings;
    Maths::visitCrossings(outline, {x, y}, angle, [&](int i, double t) {
        crossings.push(blendPoint2d(outline[i], outline[i + 1], t));
    });
    return crossings;
}

FloatArray getIntersectionProgValsWithLine(const BezierChain& path, int count, double x, double y,
                                           double angle) {
    static PointArray outline; // Keeps its storage from call to call.
    defineRawPolyline(count, outline, path);
    FloatArray fracs;
    // The steps are equal in raw fraction, so a crossing halfway along step 5 of 20 is at 5.5 / 20
    // = 0.275. It is exact for the straight step and approximate for the curve.
    Maths::visitCrossings(outline, {x, y}, angle, [&](int i, double t) { fracs.push((i + t) / count); });
    return fracs;
}

void defineRawPolyline(int steps, PointArray& points, const BezierChain& chain) {
    // The extra element holds the end: four steps need five points. Setting the length also drops
    // what an earlier, longer polyline left behind.
    points.setLength(steps + 1);
    for (int i = 0; i <= steps; ++i)
        points[i] = chain.getRawPointAtFrac(ratio(i, steps));
}

int getWindingDir(const BezierPath& path) {
    constexpr int DENSITY = 10;
    return Maths::getWindingDir(path.getOutlinePoints(DENSITY));
}

} // namespace quillory::BezierUtil
