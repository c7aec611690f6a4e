/*
 * Lays out points on a shared anchor, from arcs, offsets or paths, and draws them in list order.
 * Laying out changes offsets only, while tracing reads screen positions, so the points must be
 * located in between, after their anchor.
 */
#include "threedee/three_dee_point_set.h"

#include "geometry/bezier/bezier_path.h"
#include "geometry/pen.h"

namespace quillory {

void PointArc::arrange(ThreeDeePoint& point, int index, int count) const {
    const int gapsBefore = ends == ArcEnds::End || ends == ArcEnds::Neither;
    const int gapsAfter = ends == ArcEnds::Start || ends == ArcEnds::Neither;
    // The gaps keep points off the ends that `ends` leaves out. Four points stand at 0, 1/4, 1/2
    // and 3/4 of the arc for Start, 1/4 to 1 for End, 0, 1/3, 2/3 and 1 for Both, and 1/5 to 4/5
    // for Neither.
    const double angle =
        blendNumbers(start, end, ratio(gapsBefore + index, gapsBefore + count - 1 + gapsAfter));
    // A coordinate on neither axis is left alone, so with the default axes a ring keeps its y.
    point.setPlanarCoords(polarToPoint(radius, angle), axisA, axisB);
}

// The offsets themselves stay unturned, so this can run every frame without the turns adding up. A
// point anchored on another of the list must come after it.
void customLocatePoints(const ThreeDeePointList& points, const ThreeDeeTransform& transform) {
    for (const auto& point : points)
        point->customLocate(transform);
}

void locatePoints(const ThreeDeePointList& points) {
    for (const auto& point : points)
        point->locate();
}

// Overwrites the offsets, so repeated calls add up.
void transformPoints(Point3dArray& points, const ThreeDeeTransform& transform) {
    for (Point3d& point : points)
        point = transform.getValuesFromPoint(point);
}

void tracePoints(Pen& pen, const ThreeDeePointList& points, bool move) {
    // The exchange hands `move` to the first point and false to the rest, so at most one new
    // stroke is begun.
    for (const auto& point : points)
        pen.moveOrLineTo(point->vPoint(), std::exchange(move, false));
}

void tracePointsReversed(Pen& pen, const ThreeDeePointList& points, bool move) {
    for (int i = points.count() - 1; i >= 0; --i)
        pen.moveOrLineTo(points[i]->vPoint(), std::exchange(move, false));
}

ThreeDeePointSet::ThreeDeePointSet(Ref<ThreeDeePoint> anchor, int count) : _anchor(std::move(anchor)) {
    for (int i = 0; i < count; ++i)
        addPoint();
}

ThreeDeePointSet::ThreeDeePointSet(Ref<ThreeDeePoint> anchor, const PointArc& arc, int count)
    : _anchor(std::move(anchor)) {
    addPointArc(arc, count);
}

// The offsets are set after each point is made, so the rest pose stays on the anchor until
// `fuseInitCoords` is called.
ThreeDeePointSet::ThreeDeePointSet(Ref<ThreeDeePoint> anchor, const Point3dArray& offsets)
    : _anchor(std::move(anchor)) {
    for (const Point3d offset : offsets)
        addPoint()->setPos(offset);
}

ThreeDeePointSet::ThreeDeePointSet(Ref<ThreeDeePoint> anchor, const BezierPath& path, Vector3D axisA,
                                   Vector3D axisB)
    : _anchor(std::move(anchor)) {
    for (int i = 0; i < path.totalDistroPoints(); ++i)
        addPoint()->setPlanarCoords(path.getPointAtDistroIndex(i), axisA, axisB);
}

const Ref<ThreeDeePoint>& ThreeDeePointSet::addPoint(double x, double y, double z) {
    return push(make<ThreeDeePoint>(_anchor, x, y, z));
}

// Spreads the new points among themselves and leaves earlier ones in place, whereas `setPointArc`
// spreads the whole list again.
void ThreeDeePointSet::addPointArc(const PointArc& arc, int count) {
    for (int i = 0; i < count; ++i)
        arc.arrange(*addPoint(), i, count);
}

void ThreeDeePointSet::setPointArc(const PointArc& arc) {
    for (int i = 0; i < count(); ++i)
        arc.arrange(*get(i), i, count());
}

void ThreeDeePointSet::setCoord(Vector3D axis, double value) {
    for (const auto& point : *this)
        point->setCoord(axis, value);
}

void ThreeDeePointSet::fuseInitCoords() {
    for (const auto& point : *this)
        point->fuseInitCoords();
}

void ThreeDeePointSet::transformPointCoords(const ThreeDeeTransform& transform) {
    for (const auto& point : *this)
        point->transform(transform);
}

void ThreeDeePointSet::moveTo(int index, Pen& pen) const {
    pen.moveTo(get(index)->vPoint());
}

void ThreeDeePointSet::lineTo(int index, Pen& pen) const {
    pen.lineTo(get(index)->vPoint());
}

} // namespace quillory
