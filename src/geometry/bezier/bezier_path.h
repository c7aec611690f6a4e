#pragma once

#include "geometry/bezier/bezier_chain.h"
#include "geometry/bezier/point_distro_handler.h"
#include "geometry/bounds.h"

#include <string_view>

namespace quillory {

class BezierPath;
using BezierPaths = Array<Ref<BezierPath>>;

/// How one pose of a path turns into another.
struct BlendStyle {
    bool linearHandles = false; ///< Handles blend as offsets, not by length and angle.
    bool polarSegments = false; ///< Points are re-placed span by span, so a swinging limb keeps its length.
    const IntArray* angleModes = nullptr; ///< For each point, which way its handles turn; 0 is the short way.
};

/// An editable curve through labelled points. Edits made through the path rebuild its segments unless that is
/// suspended; after changing a point directly, call `rebuild`.
///
/// A weighted path takes its fractions in sample space (see PointDistroHandler). Normalizing ends that.
class BezierPath : public BezierChain {
public:
    static constexpr int OUTLINE_DENSITY = 20;

    /// Segments without an entry in `distro` get one sample.
    explicit BezierPath(BezierPathPoints points = {}, bool loop = false, const IntArray& distro = {},
                        int density = 1);

    /// Shares the caller's list of points.
    explicit BezierPath(Ref<BezierPathPoints> points, bool loop = false, const IntArray& distro = {},
                        int density = 1);

    static Ref<BezierPath> makeWithNumPoints(int count, bool loop = false);

    /// A path of the same make-up with every point at the origin, ready to receive a blend.
    static Ref<BezierPath> getEmptyPathBasedOn(const BezierPath& path);

    /// A clone is a plain, unnormalized path. It takes the distribution data, not the handler.
    Ref<BezierPath> clone() const { return cloneWithWeighting(_doWeighting); }
    Ref<BezierPath> cloneAsWeighted() const { return cloneWithWeighting(true); }
    Ref<BezierPath> cloneAsUnweighted() const { return cloneWithWeighting(false); }
    BezierPathPoints clonePoints() const;

    /// An open path over the points from start to end inclusive, wrapping round. Shares them unless cloned.
    Ref<BezierPath> getSubPath(int start, int end, bool clonePoints = false) const;
    void matchState(const BezierPath& other);

    // Points.
    BezierPathPoints& getPoints() { return *_points; }
    const BezierPathPoints& getPoints() const { return *_points; }
    const Ref<BezierPathPoint>& getPoint(int index) const { return (*_points)[index]; }
    const Ref<BezierPathPoint>& getFirstPoint() const { return _points->first(); }
    const Ref<BezierPathPoint>& getLastPoint() const { return _points->last(); }
    Point2d getRegCoords() const { return *getFirstPoint(); }

    void pushPoint(Ref<BezierPathPoint> point) { insertPoint(std::move(point), _points->count()); }
    void insertPoint(Ref<BezierPathPoint> point, int index);
    void removePoint(int index);

    /// Moves that many points from the end to the front; a negative count moves them the other way.
    void shiftPointSequence(int count);
    BezierPath& reverse();

    // Rebuilding.
    void suspendRebuild() { _suspendRebuild = true; }
    bool getSuspendRebuild() const { return _suspendRebuild; }

    /// Rebuilds now and ends a suspension.
    void rebuild();

    /// Rebuilds now and leaves a suspension standing.
    void updateBezierChain() { updateBezierChainFromBezPts(*_points, doLoop()); }

    // Moving; turns and scalings are about the origin.
    void shiftPoints(double dx, double dy);
    void shiftPoints(Point2d offset) { shiftPoints(offset.x, offset.y); }
    void rotatePoints(double angle);
    void scalePoints(double factor);
    void scalePointsX(double factor);
    void scalePointsY(double factor);
    void zeroPoints() { zeroPointsToIndex(0); }
    void zeroPointsToIndex(int index) { shiftPoints(-getPoint(index)->toPoint()); }
    void zeroX() { shiftPoints(-getFirstPoint()->x, 0); }
    void zeroY() { shiftPoints(0, -getFirstPoint()->y); }

    // Labels. An unknown one gives null or -1. A point's fraction here is index / count, even on an open
    // path.
    Ref<BezierPathPoint> getPointByLabel(std::string_view name) const;
    int getSourceIndexForLabel(std::string_view name) const;
    double getFracForLabel(std::string_view name) const;

    /// Part of the way forward from one point to another, wrapping past the end.
    double getRawFracBetween(std::string_view from, std::string_view to, double t) const;
    double getRawFracBetweenIndices(int from, int to, double t) const;
    Point2d getPointBetween(std::string_view from, std::string_view to, double t) const;
    double getAngleBetween(std::string_view from, std::string_view to, double t) const;

    /// By arc length along the single span that would join the two points, whatever lies between them.
    Point2d getNormalizedPointBetween(std::string_view from, std::string_view to, double frac) const;
    double getNormalizedAngleBetween(std::string_view from, std::string_view to, double frac) const;

    // Weighting. A path that was never weighted has no handler, and its counts read as 0.
    void setDoWeighting(bool weighted);
    bool isWeighted() const { return _doWeighting; }
    void calculateWeighting();
    void initNormalize() override;
    Point2d getPointAtFrac(double frac) const override;

    /// One sample count for each point. Changing it leaves the handler as it is.
    IntArray& pointDistroData() { return *_distroData; }
    const IntArray& pointDistroData() const { return *_distroData; }
    void setPointDistro(const IntArray& counts);

    const Ref<PointDistroHandler>& getPointDistroHandler() const { return _distroHandler; }
    void replacePointDistroHandler(Ref<PointDistroHandler> handler) { _distroHandler = std::move(handler); }

    /// Shares the other's distribution data, takes its initial vertex and switches weighting on.
    void matchDistro(const BezierPath& other);
    void setDistroForSeg(int segment, int count);
    int getDistroForSeg(int segment) const { return _distroHandler ? _distroHandler->getDistro(segment) : 0; }
    void roundDistroToScale(double factor);

    /// These three include the point density; the total also includes an open path's end.
    int totalDistroPoints() const { return numHandlerPoints() * pointDensity + (doLoop() ? 0 : 1); }
    int getNumPointsPerSeg(int segment) const { return getDistroForSeg(segment) * pointDensity; }
    int getPointIndexForSegIndex(int segment) const {
        return getDistroIndexForSourceIndex(segment) * pointDensity;
    }

    int getDistroIndexForSourceIndex(double sourceIndex) const;
    Point2d getPointAtDistroIndex(int index) const { return getRawPointAtFrac(getFracAtDistroIndex(index)); }
    double getAngleAtDistroIndex(int index) const { return getRawAngleAtFrac(getFracAtDistroIndex(index)); }
    PointAnglePair getPointAndAngleAtDistroIndex(int index) const {
        return getRawPointAndAngleAtFrac(getFracAtDistroIndex(index));
    }

    /// The raw fraction of every sample.
    FloatArray getDistroProgArray(bool appendOne) const;

    /// The sample at `initialVertexFrac`.
    int getFirstVertexIndex() const;

    // Drawing, in the pen's current style.
    void simpleDraw(Pen& pen, int steps = 100, bool moveFirst = true) const;
    void simpleNormalizedDraw(Pen& pen, int steps = 100, bool moveFirst = true) const;
    void skeletonDraw(Pen& pen) const;

    /// With `useCounts`, a weighted path's curves are flattened into their sample counts.
    void drawWithCubicCurves(Pen& pen, bool moveFirst = true, bool useCounts = true) const;

    /// A polyline through the samples; it stops short of an open path's end.
    void drawWithPointDistro(Pen& pen, bool moveFirst = true, bool close = false) const;

    // The outline, as a polygon of `density` corners for each point.
    PointArray getOutlinePoints(int density = OUTLINE_DENSITY) const;
    Bounds getBounds(int density = OUTLINE_DENSITY) const;
    bool pointIsWithin(Point2d point, int density = OUTLINE_DENSITY) const;
    bool coordsAreWithin(double x, double y, int density = OUTLINE_DENSITY) const {
        return pointIsWithin({x, y}, density);
    }

    // Arithmetic on like paths, written into the result in place. The result may be one of the operands.

    /// A weighted result switches both poses to weighted, and keeps the counts its handler has.
    static void blendPaths(BezierPath& a, BezierPath& b, BezierPath& result, double t, BlendStyle style = {});

    /// Goes the short way round the loop.
    static double blendInitialVertexFrac(const BezierPath& a, const BezierPath& b, double t);

    /// Adds t times (other - base) onto the target.
    static void addPath(BezierPath& target, const BezierPath& base, const BezierPath& other, double t,
                        bool linearHandles = true);

    /// The base plus each path's weighted difference from it.
    static void blendMultiplePaths(BezierPath& target, const BezierPath& base, const BezierPaths& paths,
                                   const FloatArray& weights, bool linearHandles = true);
    static void addPaths(const BezierPath& a, const BezierPath& b, BezierPath& result);
    static void subtractPaths(const BezierPath& a, const BezierPath& b, BezierPath& result);

    std::string label;
    double initialVertexFrac = 0; ///< Where along the outline its fill is triangulated from.
    int pointDensity = 1;         ///< Multiplies every segment's sample count.

private:
    static void sumPaths(const BezierPath& a, const BezierPath& b, int signOfB, BezierPath& result);

    Ref<BezierPath> cloneWithWeighting(bool weighted) const;
    void rebuildUnlessSuspended();
    void padDistroData();
    void resetHandlerFromData();
    void blendDistro(BezierPath& a, BezierPath& b, double t);
    int numHandlerPoints() const { return _distroHandler ? _distroHandler->numPoints() : 0; }
    double getFracAtDistroIndex(int index) const {
        return _distroHandler ? _distroHandler->getFracAtIndex(index) : 0;
    }
    const BezierChain& getSpanBetween(std::string_view from, std::string_view to) const;
    int countOutlinePoints(int density) const { return density * (_points->count() + (doLoop() ? 1 : 0)); }
    void sampleOutline(PointArray& outline, int density) const;

    Ref<BezierPathPoints> _points;
    Ref<IntArray> _distroData;
    Ref<PointDistroHandler> _distroHandler;
    bool _suspendRebuild = false;
    bool _doWeighting = false;
    bool _weightingCalculated = false;
};

} // namespace quillory
