#pragma once

#include "geometry/bezier/bezier_chain.h"
#include "geometry/prog_map.h"

namespace quillory {

/// Samples many points of a chain in one forward pass, so the fractions must ascend. They are raw or
/// normalized, never weighted. Every call overwrites and answers the same list.
class BezierPointBatch {
public:
    /// With `inclusive`, evenly spaced samples reach the end.
    BezierPointBatch(int numPoints, bool inclusive);

    PointArray& processPoints(const BezierChain& chain) { return processPointsWithEndFracs(chain, 0, 1); }
    PointArray& processPointsWithEndFracs(const BezierChain& chain, double from, double to);

    /// `indices` says where in the result each sample goes.
    PointArray& processPointsWithAscendingProgArray(const BezierChain& chain, const FloatArray& progs,
                                                    const IntArray* indices = nullptr);
    PointArray& processPointsWithProgMap(const BezierChain& chain, const ProgMap& map) {
        return processPointsWithAscendingProgArray(chain, map.getSortedProgs(), &map.getSortedIndices());
    }

    PointArray& processNormalizedPoints(const BezierChain& chain) {
        return processNormalizedPointsInRange(chain, 0, 1);
    }
    PointArray& processNormalizedPointsInRange(const BezierChain& chain, double from, double to);
    PointArray& processNormalizedPointsWithAscendingProgArray(const BezierChain& chain,
                                                              const FloatArray& progs,
                                                              const IntArray* indices = nullptr);
    PointArray& processNormalizedPointsWithProgMap(const BezierChain& chain, const ProgMap& map) {
        return processNormalizedPointsWithAscendingProgArray(chain, map.getSortedProgs(),
                                                             &map.getSortedIndices());
    }

    Point2d getPoint(int index) const { return _points[index]; }
    PointArray& getPoints() { return _points; }
    const PointArray& getPoints() const { return _points; }

private:
    PointArray _points;
    int _numPoints = 0;
    bool _inclusive = false;
};

using PointAnglePairs = Array<PointAnglePair>;

/// Like BezierPointBatch, with the chain's direction at every point.
class BezierPointAngleBatch {
public:
    BezierPointAngleBatch(int numPoints, bool inclusive);

    /// Changes how many samples are taken. The result list never shrinks.
    void overrideNumPoints(int numPoints);

    PointAnglePairs& processPointsAndAngles(const BezierChain& chain);
    PointAnglePairs& processPointsAndAnglesWithAscendingProgs(const BezierChain& chain,
                                                              const FloatArray& progs,
                                                              const IntArray* indices = nullptr);
    PointAnglePairs& processPointsAndAnglesWithProgMap(const BezierChain& chain, const ProgMap& map) {
        return processPointsAndAnglesWithAscendingProgs(chain, map.getSortedProgs(), &map.getSortedIndices());
    }

    static constexpr double TO_THE_END = -1;

    /// Evenly spaced between two distances, always stopping one step short of the second.
    PointAnglePairs& processNormalizedPointsAndAngles(const BezierChain& chain, double fromDist = 0,
                                                      double toDist = TO_THE_END);
    PointAnglePairs& processNormalizedPointsAndAnglesWithAscendingProgs(const BezierChain& chain,
                                                                        const FloatArray& progs,
                                                                        const IntArray* indices = nullptr);
    PointAnglePairs& processNormalizedPointsAndAnglesWithProgMap(const BezierChain& chain,
                                                                 const ProgMap& map) {
        return processNormalizedPointsAndAnglesWithAscendingProgs(chain, map.getSortedProgs(),
                                                                  &map.getSortedIndices());
    }

    const PointAnglePair& getPointAngle(int index) const { return _pairs[index]; }

private:
    PointAnglePairs _pairs;
    int _numPoints = 0;
    bool _inclusive = false;
};

} // namespace quillory
