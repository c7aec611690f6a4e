/*
 * Samples a chain at many fractions in a single pass. Each batch method hands a sampling function
 * to fill, which starts a fresh walk and stores the answers in the batch's reused list. The walk
 * keeps two cursors that only move forward, one over the segments for raw fractions and one over
 * the measured distances for normalized ones. Fractions must therefore ascend within a call,
 * though each call starts again from the front.
 */
#include "geometry/bezier/bezier_point_batch.h"

namespace quillory {

namespace {

/// A walk along a chain that never turns back, so that nothing has to be searched for.
class ForwardWalk {
public:
    explicit ForwardWalk(const BezierChain& chain) : _chain(chain) {}

    /// The raw fraction at a distance.
    double fracAtDist(double dist) {
        const FloatArray& distances = _chain.getSampleDistances();
        // Without measured distances each normalized fraction becomes 0, so the samples all fall
        // on the start.
        if (distances.isEmpty()) return 0;
        // Stops at the last interval, so that _sample + 1 stays a valid index. With distances 0,
        // 10, 20 and 30, a distance of 25 ends at sample 2.
        while (_sample < distances.count() - 2 && dist > distances[_sample + 1])
            ++_sample;
        return _chain.getFracPastSample(_sample, dist);
    }

    double fracAtNormalized(double frac) { return fracAtDist(frac * _chain.totalDist()); }

    Point2d pointAt(double frac) {
        if (_chain.numSegs() == 0) return {};
        // This moves _segment, so it must run before the segment is fetched.
        const double t = advanceTo(frac);
        return _chain.getRawSegment(_segment).getValue(t);
    }

    PointAnglePair pointAndAngleAt(double frac) {
        constexpr double PROBE = 0.0001;
        if (_chain.numSegs() == 0) return {};
        const double t = advanceTo(frac);
        const BezierSegment& segment = _chain.getRawSegment(_segment);
        // The direction comes from a second point slightly further on. At the end of a segment the
        // pair steps back, so the probe does not pass the end and the angle is that of arrival.
        const double start = t >= 1 ? t - PROBE : t;
        const Point2d point = segment.getValue(start);
        return {point, angleBetweenPoints(segment.getValue(start + PROBE), point)};
    }

    /// Rounded, so that a sample on a corner does not flicker between its two directions.
    PointAnglePair pointAndAngleAtDist(double dist) {
        constexpr double GRAIN = 100000;
        // Rounds to five decimals: 0.2499996 and 0.2500004 both become 0.25, which advanceTo
        // assigns to the earlier of two segments.
        return pointAndAngleAt(std::round(fracAtDist(dist) * GRAIN) / GRAIN);
    }

private:
    /// Answers the parameter on the segment reached. Past the end, the last segment's curve runs on.
    double advanceTo(double frac) {
        // With 4 segments, 0.6 passes 0.25 and 0.5, reaches segment 2 and answers 2.4 - 2 = 0.4. A
        // fraction exactly on a border stays on the earlier segment with a parameter of 1.
        const int count = _chain.numSegs();
        while (_segment < count - 1 && frac > ratio(_segment + 1, count))
            ++_segment;
        return frac * count - _segment;
    }

    const BezierChain& _chain;
    int _segment = 0;
    int _sample = 0;
};

double evenFrac(int index, int count, bool inclusive) {
    // Five samples run from 0 to 1 in quarters when inclusive, and from 0 to 0.8 otherwise. The
    // lower limit of 1 avoids dividing by 0 for a single inclusive sample.
    return ratio(index, std::max(inclusive ? count - 1 : count, 1));
}

/// Stores `sample(walk, i)` for every i, in its own place or where `indices` says.
template <class T, class Sample>
Array<T>& fill(Array<T>& results, int count, const BezierChain& chain, const IntArray* indices,
               Sample sample) {
    // With indices, sorted fractions can answer in the caller's order: for 0.7 and 0.2 the walk
    // takes 0.2 first and stores it in slot 1, then 0.7 in slot 0.
    ForwardWalk walk(chain);
    for (int i = 0; i < count; ++i)
        results.set(indices ? (*indices)[i] : i, sample(walk, i));
    return results;
}

} // namespace

BezierPointBatch::BezierPointBatch(int numPoints, bool inclusive)
    : _points(PointArray::filled(numPoints)), _numPoints(numPoints), _inclusive(inclusive) {}

// Needs from <= to, since the walk cannot go back. Three inclusive samples from 0.2 to 0.6 fall on
// 0.2, 0.4 and 0.6.
PointArray& BezierPointBatch::processPointsWithEndFracs(const BezierChain& chain, double from, double to) {
    return fill(_points, _numPoints, chain, nullptr, [&](ForwardWalk& walk, int i) {
        return walk.pointAt(blendNumbers(from, to, evenFrac(i, _numPoints, _inclusive)));
    });
}

PointArray& BezierPointBatch::processPointsWithAscendingProgArray(const BezierChain& chain,
                                                                  const FloatArray& progs,
                                                                  const IntArray* indices) {
    // Fractions beyond the batch size are ignored. When there are fewer, the slots not written
    // keep the values of an earlier call.
    return fill(_points, std::min(_numPoints, progs.count()), chain, indices,
                [&](ForwardWalk& walk, int i) { return walk.pointAt(progs[i]); });
}

PointArray& BezierPointBatch::processNormalizedPointsInRange(const BezierChain& chain, double from,
                                                             double to) {
    // The blend happens in normalized terms and is converted afterwards, so the points are evenly
    // spaced by distance and not by curve parameter.
    return fill(_points, _numPoints, chain, nullptr, [&](ForwardWalk& walk, int i) {
        return walk.pointAt(
            walk.fracAtNormalized(blendNumbers(from, to, evenFrac(i, _numPoints, _inclusive))));
    });
}

PointArray& BezierPointBatch::processNormalizedPointsWithAscendingProgArray(const BezierChain& chain,
                                                                            const FloatArray& progs,
                                                                            const IntArray* indices) {
    return fill(_points, std::min(_numPoints, progs.count()), chain, indices,
                [&](ForwardWalk& walk, int i) { return walk.pointAt(walk.fracAtNormalized(progs[i])); });
}

BezierPointAngleBatch::BezierPointAngleBatch(int numPoints, bool inclusive) : _inclusive(inclusive) {
    overrideNumPoints(numPoints);
}

void BezierPointAngleBatch::overrideNumPoints(int numPoints) {
    _numPoints = numPoints;
    // After a smaller count, the pairs past _numPoints are leftovers and not part of the new
    // result.
    _pairs.setLength(std::max(_pairs.count(), numPoints));
}

PointAnglePairs& BezierPointAngleBatch::processPointsAndAngles(const BezierChain& chain) {
    return fill(_pairs, _numPoints, chain, nullptr, [&](ForwardWalk& walk, int i) {
        return walk.pointAndAngleAt(evenFrac(i, _numPoints, _inclusive));
    });
}

PointAnglePairs& BezierPointAngleBatch::processPointsAndAnglesWithAscendingProgs(const BezierChain& chain,
                                                                                 const FloatArray& progs,
                                                                                 const IntArray* indices) {
    return fill(_pairs, std::min(_numPoints, progs.count()), chain, indices,
                [&](ForwardWalk& walk, int i) { return walk.pointAndAngleAt(progs[i]); });
}

PointAnglePairs& BezierPointAngleBatch::processNormalizedPointsAndAngles(const BezierChain& chain,
                                                                         double fromDist, double toDist) {
    // The marker is resolved before blending, which needs a real distance. Over a length of 100, 4
    // samples fall on 0, 25, 50 and 75, whatever _inclusive says.
    if (toDist == TO_THE_END) toDist = chain.totalDist();
    return fill(_pairs, _numPoints, chain, nullptr, [&](ForwardWalk& walk, int i) {
        return walk.pointAndAngleAtDist(blendNumbers(fromDist, toDist, ratio(i, _numPoints)));
    });
}

PointAnglePairs& BezierPointAngleBatch::processNormalizedPointsAndAnglesWithAscendingProgs(
    const BezierChain& chain, const FloatArray& progs, const IntArray* indices) {
    return fill(_pairs, std::min(_numPoints, progs.count()), chain, indices, [&](ForwardWalk& walk, int i) {
        // The fractions are scaled to distances here, because the rounded lookup takes a distance.
        return walk.pointAndAngleAtDist(progs[i] * chain.totalDist());
    });
}

} // namespace quillory
