#pragma once

#include "geometry/bezier/bezier_group.h"

namespace quillory {

class BezierPathSequence;

/// How a closed path becomes a polygon.
struct LoopSampling {
    bool normalized = false;  ///< Space the points by arc length.
    bool skipStraight = true; ///< A straight segment gets only its start point.
    bool perSegment = true;   ///< Start afresh at every point of the path.
};

/// How the place on a path nearest to a point is looked for.
struct ClosestFracSearch {
    int coarseSamples = 5;
    int refinements = 5;
    bool normalized = false;
    double start = 0; ///< The answer lies from `start` to `start + range`.
    double range = 1;
};

} // namespace quillory

namespace quillory::BezierUtil {

// Sampling and drawing. A chain is normalized first where that is asked for.
PointArray getPointsFromBezierChain(int count, BezierChain& chain, bool normalized);
void definePointsFromBezierChain(int count, PointArray& points, BezierChain& chain, bool normalized);

/// The chain in that many equal raw steps, both ends included.
void defineRawPolyline(int steps, PointArray& points, const BezierChain& chain);

/// Stops one step short of an open path's end.
PointArray getPointsFromWeightedBezierPath(const BezierPath& path);
PointArray getPointsFromBezierPathWithPointDistro(const BezierPath& path, const PointDistroHandler& distro);
PointArray getPointsFromBezierLoop(const BezierPath& path, int pointsPerSegment, LoopSampling sampling = {});
void definePointsFromBezierLoop(PointArray& points, const BezierPath& path, int pointsPerSegment,
                                LoopSampling sampling = {});
void drawPathFromBezierChain(Pen& pen, const BezierChain& chain, int count, bool close = false);

/// Moves the mean of `count` samples to the origin.
void centerBezierPath(BezierPath& path, int count);

// Bending a flat shape along a normalized chain: x becomes the distance along it, y the offset across it.
void wrapShapePointArrayAroundBezierSegment(PointArray& points, const BezierChain& chain);
void copyWrapShapePointArrayAroundBezierSegment(const PointArray& source, PointArray& target,
                                                const BezierChain& chain);
PointArray wrapShapePointsAroundBezierSegment(const PointArray& points, const BezierChain& chain);
Array<Ref<Vector2d>> wrapShapeVectorsAroundBezierSegment(const Array<Ref<Vector2d>>& vectors,
                                                         const BezierChain& chain);
PointArray wrapShapeBezierAroundBezierSegment(int count, BezierChain& shape, const BezierChain& chain,
                                              bool normalized = false);
void wrapShapeBezierAroundBezierSegmentWithPoints(int count, PointArray& points, BezierChain& shape,
                                                  const BezierChain& chain, bool normalized = false);

double getClosestFracToCoords(const BezierChain& path, Point2d point, ClosestFracSearch search = {});
double getDistFromPtAtFrac(const BezierChain& path, Point2d point, double frac, bool normalized = false);

/// A path fit for `updateBezierFromPointArray` with a polyline of `count` points.
Ref<BezierPath> initBezierFromPointArray(int count);

/// Shapes the path into a smooth curve that joins the polyline's ends and touches each of its spans: the
/// first and the last at the given fractions, the others in the middle.
BezierPath& updateBezierFromPointArray(BezierPath& path, const PointArray& polyline, double firstFrac = 0.5,
                                       double lastFrac = 0.5, double handleFrac = 2.0 / 3);

/// A sequence of clones of the named paths, seen from a registration point and angle.
Ref<BezierPathSequence> makePathSequence(const BezierGroup& group, const Array<std::string>& labels,
                                         Point2d regPoint, double angle = 0);

/// Bends the path at one of its points.
void rotatePointsBeyondIndex(BezierPath& path, int index, double angle);

/// Where a line crosses the closed polygon of the path's weighted samples.
PointArray getIntersectionsWithLine(const BezierPath& path, double x, double y, double angle);

/// The raw fractions, ascending, at which a line crosses the path taken in `count` straight steps.
FloatArray getIntersectionProgValsWithLine(const BezierChain& path, int count, double x, double y,
                                           double angle);

/// The path, moved to start at x = 0, with its mirror image in front of it.
Ref<BezierPath> mirrorPathX(const BezierPath& path);

/// The whole of a shape from its half, which starts on the axis. With `closeEnds` it ends on the axis too,
/// and the result is a loop that starts at that end.
Ref<BezierPath> makeMirroredCopy(const BezierPath& path, bool closeEnds = true, bool mirrorInX = true);

/// One path of two, the second of which starts where the first ends.
Ref<BezierPath> joinSegmentsWithOverlappingPoint(const BezierPath& first, const BezierPath& second);

/// Compares positions and the directions of handles, not their lengths.
bool pathsMatch(const BezierPath& a, const BezierPath& b, double positionTolerance = 0.1,
                double angleTolerance = 0.01);
int getWindingDir(const BezierPath& path);

} // namespace quillory::BezierUtil
