#pragma once

#include "threedee/three_dee_point.h"

namespace quillory {

class BezierPath;
class Pen;

/// Which of its two ends an arc has a point on. A full circle takes only the start.
enum class ArcEnds { Start, End, Both, Neither };

/// An arc about the anchor, in the plane of two axes; angles run from A toward B.
struct PointArc {
    double radius = 0;
    double start = 0;
    double end = TWO_PI;
    Vector3D axisA = Vector3D::X_AXIS;
    Vector3D axisB = Vector3D::Z_AXIS;
    ArcEnds ends = ArcEnds::Start;

    /// Puts the point at its place among `count` evenly spread ones.
    void arrange(ThreeDeePoint& point, int index, int count) const;
};

void customLocatePoints(const ThreeDeePointList& points, const ThreeDeeTransform& transform);
void locatePoints(const ThreeDeePointList& points);
void transformPoints(Point3dArray& points, const ThreeDeeTransform& transform);

/// Runs the pen through the points on screen. Without `move` it carries on from where the pen is.
void tracePoints(Pen& pen, const ThreeDeePointList& points, bool move = true);
void tracePointsReversed(Pen& pen, const ThreeDeePointList& points, bool move = true);

/// An outline, ring or strip: a list of points that makes new ones on its anchor and moves them together.
class ThreeDeePointSet : public ThreeDeePointList {
public:
    ThreeDeePointSet() = default;

    /// `count` points, all on the anchor.
    explicit ThreeDeePointSet(Ref<ThreeDeePoint> anchor, int count = 0);
    ThreeDeePointSet(Ref<ThreeDeePoint> anchor, const PointArc& arc, int count);
    ThreeDeePointSet(Ref<ThreeDeePoint> anchor, const Point3dArray& offsets);

    /// One point for each of the path's weighted samples.
    ThreeDeePointSet(Ref<ThreeDeePoint> anchor, const BezierPath& path, Vector3D axisA, Vector3D axisB);

    /// The very same points, and no anchor.
    explicit ThreeDeePointSet(const ThreeDeePointList& points) { concat(points); }

    const Ref<ThreeDeePoint>& addPoint(double x = 0, double y = 0, double z = 0);
    void addPointsFromArray(const ThreeDeePointList& points) { concat(points); }
    void addPointArc(const PointArc& arc, int count);

    /// Spreads the points that are there along the arc.
    void setPointArc(const PointArc& arc);

    const Ref<ThreeDeePoint>& get(int index) const { return (*this)[index]; }
    void setPoint(int index, double x, double y, double z) { get(index)->setCoords(x, y, z); }
    double getVx(int index) const { return get(index)->vx; }
    double getVy(int index) const { return get(index)->vy; }

    /// These set one coordinate of every point.
    void setX(double x) { setCoord(Vector3D::X_AXIS, x); }
    void setY(double y) { setCoord(Vector3D::Y_AXIS, y); }
    void setZ(double z) { setCoord(Vector3D::Z_AXIS, z); }

    void fuseInitCoords();
    void transformPointCoords(const ThreeDeeTransform& transform);
    void rotatePointCoords(Rote3d rotation) { transformPointCoords({rotation}); }

    void customLocate(const ThreeDeeTransform& transform) { customLocatePoints(*this, transform); }
    void locate() { locatePoints(*this); }

    void moveTo(int index, Pen& pen) const;
    void lineTo(int index, Pen& pen) const;
    void renderPath(Pen& pen, bool move = true) const { tracePoints(pen, *this, move); }
    void renderPathReversed(Pen& pen, bool move = true) const { tracePointsReversed(pen, *this, move); }

private:
    void setCoord(Vector3D axis, double value);

    Ref<ThreeDeePoint> _anchor;
};

/// A set whose size is fixed when it is made.
using ThreeDeePointBatch = ThreeDeePointSet;

/// How a form is handed the list of points it keeps. A `Ref` to a list or a set stays shared with the caller,
/// who may go on changing it; a temporary, such as `list.copy()` or `ThreeDeePointList{a, b, c}`, is taken
/// over.
struct SharedPoints : Ref<ThreeDeePointList> {
    SharedPoints() : SharedPoints(ThreeDeePointList()) {}
    SharedPoints(ThreeDeePointList&& points) : SharedPoints(make<ThreeDeePointList>(std::move(points))) {}

    template <std::derived_from<ThreeDeePointList> List>
    SharedPoints(Ref<List> points) : Ref<ThreeDeePointList>(std::move(points)) {}
};

} // namespace quillory
