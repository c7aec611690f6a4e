#pragma once

#include "geometry/bounds.h"
#include "geometry/pairs.h"
#include "geometry/point_array.h"
#include "runtime/object.h"

namespace quillory {

class BezierChain;
class BezierPath;
class CurveHandler;
class PointDistroHandler;

/// A polyline or polygon. Fractions along it go by index: every span counts the same, whatever its length.
class PointSet : public Object {
public:
    explicit PointSet(PointArray points = {});

    /// Shares the caller's array.
    explicit PointSet(Ref<PointArray> points);

    /// That many points at the origin.
    static Ref<PointSet> make(int count);
    static Ref<PointSet> makeCircle(double radius, int count);
    static Ref<PointSet> makeArc(double startAngle, double endAngle, double radius, int count,
                                 bool includeStart = true, bool includeEnd = true);
    static Ref<PointSet> makeFromWeightedBezierPath(const BezierPath& path,
                                                    bool startAtInitialVertex = false);
    static Ref<PointSet> makeFromWeightedBezierPathWithProgCurve(const BezierPath& path,
                                                                 const CurveHandler& curve);

    /// Has its own points and the same distribution.
    Ref<PointSet> copy() const;

    // Reshaping, with the number of points kept.
    static void setArc(PointSet& set, double startAngle, double endAngle, double radius,
                       bool includeStart = true, bool includeEnd = true);
    static void resetCircle(PointSet& set, double radius) { setArc(set, 0, TWO_PI, radius, true, false); }
    static void setPointSetFromBezierPath(PointSet& set, const BezierChain& path,
                                          bool startAtInitialVertex = false);
    static void setPointSetFromBezierPathWithProgCurve(PointSet& set, const BezierChain& path,
                                                       const CurveHandler& curve);
    void setFromBezierWithDistro(const BezierChain& path) { setPointSetFromBezierPath(*this, path); }

    /// Stops one step short of the end, even on an open path.
    void setFromBezier(const BezierChain& path);

    /// Inserts points into every span of the closed set. The curve spaces them from each span's end backward.
    static void interpolatePoints(PointSet& set, int perSpan);
    static void interpolatePointsWithCurve(PointSet& set, int perSpan, const CurveHandler& curve);

    PointArray& getPoints() { return *_points; }
    const PointArray& getPoints() const { return *_points; }
    const Ref<PointArray>& sharePoints() const { return _points; }
    int numPoints() const { return _points->count(); }
    Point2d getPoint(int index) const { return (*_points)[index]; }
    Point2d getWrappedPoint(int index) const { return getPoint(wrapIndex(index, numPoints())); }

    /// An index past the end lengthens the set.
    void setPoint(int index, Point2d point) { _points->set(index, point); }
    void setPointVals(int index, double x, double y) { setPoint(index, {x, y}); }
    void addPoint(Point2d point) { _points->push(point); }
    void insertPoint(int index, Point2d point) { _points->insert(index, point); }
    void removePoint(int index) { _points->remove(index); }
    Point2d popPoint() { return _points->pop(); }
    void setCount(int count) { _points->setLength(count); }

    /// Takes the other's points; any beyond them stay.
    void match(const PointSet& other);

    // Moving; turns and scalings are about the origin.
    void shift(double dx, double dy);
    void rotate(double angle);
    void scale(double factor);
    void scaleX(double factor);
    void scaleY(double factor);

    // Arithmetic on like sets. The result may be one of the operands.
    void blend(const PointSet& a, const PointSet& b, double t) { blendSets(a, b, *this, t); }
    static void blendSets(const PointSet& a, const PointSet& b, PointSet& result, double t);
    static void addSets(const PointSet& a, const PointSet& b, PointSet& result);
    static void subtractSets(const PointSet& a, const PointSet& b, PointSet& result);

    /// Blends each span's length and direction, so that a swinging line does not cut corners.
    static void blendSetsWithBlendedSegmentLengths(const PointSet& a, const PointSet& b, PointSet& result,
                                                   double t);

    /// An open set runs straight on past its ends; a looped one wraps.
    static Point2d getPointAtFrac(const PointSet& set, double frac, bool looped);
    static double getAngleAtFrac(const PointSet& set, double frac, bool looped);
    static PointAnglePair getPointAndAngleAtFrac(const PointSet& set, double frac, bool looped);

    /// Takes the direction of the span itself; at an open set's end that is the one back to its start.
    static void configPointAndAngleAtFrac(PointAnglePair& pair, const PointSet& set, double frac,
                                          bool looped);

    /// Roughly where a set whose coordinate rises reaches a value: the answer runs one point ahead.
    static double getFracForX(const PointSet& set, double x);
    static double getFracForY(const PointSet& set, double y);

    // Extremes: the first among equals, and the unset point or -1 for an empty set.
    static Point2d getMinXPoint(const PointSet& set);
    static Point2d getMaxXPoint(const PointSet& set);
    static Point2d getMinYPoint(const PointSet& set);
    static Point2d getMaxYPoint(const PointSet& set);
    static int getMinYIndex(const PointSet& set);
    static int getMaxYIndex(const PointSet& set);

    static double getDistBetweenIndices(const PointSet& set, int from, int to);

    /// The perimeter of the closed set.
    static double getTotalLength(const PointSet& set);
    Bounds determineBounds() const;
    bool pointIsWithin(Point2d point) const { return pointIsInPointArray(*_points, point); }

    /// One unclosed pen path, in the pen's current style. A chunk includes both its indices.
    void drawToGraphics(Pen& pen, bool moveFirst, bool forward = true) const {
        drawChunkToGraphics(pen, 0, numPoints() - 1, moveFirst, forward);
    }
    void drawChunkToGraphics(Pen& pen, int first, int last, bool moveFirst, bool forward) const;

    /// Records how the points were sampled from a path, so that its points can be found among them.
    void setPointDistroAndOffset(Ref<PointDistroHandler> handler, double initialVertexFrac);
    double getInitialVertexFrac() const { return _initialVertexFrac; }
    int getPointIndexForSegIndex(int sourceIndex) const;
    int getVertexAdjustedPointIndex(int index) const;
    int getVertexAdjustedPointIndexForSegIndex(int sourceIndex) const;

private:
    Ref<PointArray> _points;
    Ref<PointDistroHandler> _distroHandler;
    double _initialVertexFrac = 0;
};

using PointSets = Array<Ref<PointSet>>;

namespace PointSetUtil {

/// The fractions at which a line crosses the closed set, a crossing of the closing span first.
FloatArray getIntersectionProgValsWithLoop(const PointSet& set, double x, double y, double angle);
/// The same into a list that the caller keeps, so that asking every frame allocates nothing once warm.
void getIntersectionProgValsWithLoop(const PointSet& set, double x, double y, double angle,
                                     FloatArray& fracs);

} // namespace PointSetUtil

} // namespace quillory
