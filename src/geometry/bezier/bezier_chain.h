#pragma once

#include "geometry/bezier/bezier_path_point.h"
#include "geometry/bezier/bezier_segment.h"
#include "geometry/pairs.h"
#include "geometry/point_array.h"

namespace quillory {

/// Cubic spans joined end to end, open or closed.
///
/// A raw fraction gives every span an equal share, whatever its length. A normalized fraction is a share of
/// the arc length; it and distances need `initNormalize` after the last change.
class BezierChain : public Object {
public:
    static constexpr int DEFAULT_NORMALIZATION_DENSITY = 20;

    BezierChain() = default;
    explicit BezierChain(const BezierPathPoints& points, bool loop = false);

    static BezierSegment getBezierSegment(const BezierPathPoint& from, const BezierPathPoint& to);
    void updateBezierChainFromBezPts(const BezierPathPoints& points, bool loop = false);

    /// The counts as of the last rebuild.
    int numPoints() const { return _numPoints; }
    int numSegs() const { return _segments.count(); }
    const BezierSegment& getRawSegment(int index) const { return _segments[index]; }

    bool doLoop() const { return _doLoop; }

    /// The segments follow at the next rebuild.
    void setDoLoop(bool loop) { _doLoop = loop; }

    // By fraction, which a weighted path takes as weighted. Past its ends a chain runs straight on.
    virtual Point2d getPointAtFrac(double frac) const { return getRawPointAtFrac(frac); }
    double getAngleAtFrac(double frac) const;
    PointAnglePair getPointAndAngleAtFrac(double frac) const;
    void configVectorAtFrac(double frac, Vector2d& vector) const { vector.fromPoint(getPointAtFrac(frac)); }

    // By raw fraction, even on a weighted path.
    Point2d getRawPointAtFrac(double frac) const;
    double getRawAngleAtFrac(double frac) const;
    PointAnglePair getRawPointAndAngleAtFrac(double frac) const;
    Point2d getRateAtFrac(double frac) const;
    int getIndexAtFrac(double frac) const { return wrapIndex(floorToInt(numSegs() * frac), numSegs()); }
    double getFracAtIndex(int index) const { return ratio(index, numSegs()); }

    double getMaxY(int samples = 100) const;
    double getTotalXDist() const { return getMaxX() - _segments.first().a.x; }

    /// The start of every segment.
    PointArray getBezPtCoords() const;

    /// Points from the start to the end, both included.
    PointArray returnPoints(int count) const;

    /// The length measured in straight steps of a fraction; by default the chord from start to end.
    double getTotalLength(double step = 1) const;

    /// A polyline that leads in along the start tangent, for inspection.
    void render(Pen& pen, int count = 100, double scale = 1) const;

    // The chain as a graph y(x), running to the right. Past its last segment the graph is 0.
    double getYForX(double x) const;
    double getYForXFrac(double frac) const { return getYForX(getMaxX() * frac); }
    double getMaxX() const { return _segments.last().d.x; }

    /// The largest non-zero y that any segment answers for x.
    double getPreciseYForX(double x) const;

    // By arc length.
    void setNormalizationDensity(int samplesPerSegment = DEFAULT_NORMALIZATION_DENSITY) {
        _distResolution = samplesPerSegment;
    }
    virtual void initNormalize();
    bool isNormalized() const { return _isNormalized; }
    void setIsNormalized(bool normalized) { _isNormalized = normalized; }
    double totalDist() const { return _distances.isEmpty() ? 0 : _distances.last(); }
    double getTotalDistance() const { return totalDist(); }

    /// The distance from the start to each of a run of evenly spaced raw fractions, both ends included.
    const FloatArray& getSampleDistances() const { return _distances; }

    /// The raw fraction of a distance that falls between one of those samples and the next.
    double getFracPastSample(int sample, double dist) const;
    double getFracAtDist(double dist) const;
    double getNormalizedFracAtFrac(double rawFrac) const;

    /// The distance to the first sample after a point.
    double getDistAtIndex(int index) const;
    double getSegmentLength(int index) const;

    Point2d getNormalizedPointAtDistance(double dist) const { return getPointAtFrac(getFracAtDist(dist)); }
    double getNormalizedAngleAtDistance(double dist) const { return getAngleAtFrac(getFracAtDist(dist)); }
    PointAnglePair getNormalizedPointAndAngleAtDistance(double dist) const {
        return getPointAndAngleAtFrac(getFracAtDist(dist));
    }

    Point2d getNormalizedPointAtFrac(double frac) const {
        return getNormalizedPointAtDistance(totalDist() * frac);
    }
    double getNormalizedAngleAtFrac(double frac) const {
        return getNormalizedAngleAtDistance(totalDist() * frac);
    }
    PointAnglePair getNormalizedPointAndAngleAtFrac(double frac) const {
        return getNormalizedPointAndAngleAtDistance(totalDist() * frac);
    }
    Point2d getNormalizedRateAtFrac(double frac) const;
    void configNormalizedVectorAtFrac(double frac, Vector2d& vector) const {
        vector.fromPoint(getNormalizedPointAtFrac(frac));
    }

    /// The point at a fraction of either kind.
    Point2d samplePoint(double frac, bool normalized) const {
        return normalized ? getNormalizedPointAtFrac(frac) : getPointAtFrac(frac);
    }

    /// Sample `index` of `count`, spread so that an open chain's end is reached and a loop's is not repeated.
    double getEvenFrac(int index, int count) const { return ratio(index, _doLoop ? count : count - 1); }

private:
    Array<BezierSegment> _segments;
    FloatArray _distances;
    int _distResolution = DEFAULT_NORMALIZATION_DENSITY;
    int _numPoints = 0;
    bool _doLoop = false;
    bool _isNormalized = false;
};

} // namespace quillory
