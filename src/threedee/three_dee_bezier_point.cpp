/*
 * Lifts a flat curve into a scene and projects it back to a flat path. Each point carries two
 * handle tips that hang on it, laid out from a length and an angle in the plane of two axes. A
 * strand builds its points and a matching blank path once. On each arrange it locates the points
 * and then their tips, copies the screen positions into the path and rebuilds it.
 */
#include "threedee/three_dee_bezier_point.h"

namespace quillory {

ThreeDeeBezierPoint::ThreeDeeBezierPoint(Ref<ThreeDeePoint> anchor, Vector3D axisX, Vector3D axisY,
                                         double length0, double angle0, double length1, double angle1)
    : ThreeDeePoint(std::move(anchor)), _lengths{length0, length1}, _axisX(axisX), _axisY(axisY) {
    // This lays out the tips at once, so the lengths and axes must already be set.
    setHandleAngle(angle0, angle1);
}

Ref<ThreeDeeBezierPoint> ThreeDeeBezierPoint::fromBezierPoint(Ref<ThreeDeePoint> anchor,
                                                              const BezierPathPoint& source, Vector3D axisX,
                                                              Vector3D axisY) {
    auto point = make<ThreeDeeBezierPoint>(std::move(anchor), axisX, axisY, source.getHandleLength(0),
                                           source.getHandleAngle(0), source.getHandleLength(1),
                                           source.getHandleAngle(1));
    point->setPlanarCoords(source, axisX, axisY);
    return point;
}

BezierPathPoints
ThreeDeeBezierPoint::makeArrayOfProjectedBezierPoints(const Array<Ref<ThreeDeeBezierPoint>>& points) {
    BezierPathPoints projected;
    while (projected.count() < points.count())
        projected.push(make<BezierPathPoint>());
    return projected;
}

void ThreeDeeBezierPoint::projectThreeDeePointsOnto2d(const Array<Ref<ThreeDeeBezierPoint>>& points,
                                                      const BezierPathPoints& projected) {
    for (int i = 0; i < points.count(); ++i) {
        const ThreeDeeBezierPoint& point = *points[i];
        // The projected array is indexed in step with the points, so it must hold at least as
        // many.
        projected[i]->fromPoint(point.vPoint());
        for (const int handle : {0, 1})
            projected[i]->getHandle(handle).fromPoint(point._tips[handle].vPoint() - point.vPoint());
    }
}

void ThreeDeeBezierPoint::setHandleAngle(double angle0, double angle1) {
    // INF is resolved here and not stored, so a first angle of 0.5 saves the second as 0.5 + PI.
    _angles = {angle0, angle1 == INF ? angle0 + PI : angle1};
    pointHandles();
}

void ThreeDeeBezierPoint::setHandleLength(int index, double length) {
    _lengths[index] = length;
    pointHandles();
}

void ThreeDeeBezierPoint::pointHandles() {
    // The tips are anchored to this point, so their coordinates are offsets and need no update
    // when the point moves.
    for (const int handle : {0, 1})
        _tips[handle].setPlanarCoords(polarToPoint(_lengths[handle], _angles[handle]), _axisX, _axisY);
}

void ThreeDeeBezierPoint::arrangeHandles(const ThreeDeeTransform& transform) {
    for (ThreeDeePoint& tip : _tips)
        tip.customLocate(transform);
}

ThreeDeeBezierStrand::ThreeDeeBezierStrand(const Ref<ThreeDeePoint>& anchor, const BezierPath& path,
                                           Vector3D axisA, Vector3D axisB) {
    for (const auto& point : path.getPoints())
        bezPts3d.push(ThreeDeeBezierPoint::fromBezierPoint(anchor, *point, axisA, axisB));
    _destPath = make<BezierPath>(ThreeDeeBezierPoint::makeArrayOfProjectedBezierPoints(bezPts3d));
}

void ThreeDeeBezierStrand::arrange(const ThreeDeeTransform& transform) {
    for (const auto& point : bezPts3d) {
        point->customLocate(transform);
        // The tips hang on the point, so they can only be placed after it.
        point->arrangeHandles(transform);
    }
    ThreeDeeBezierPoint::projectThreeDeePointsOnto2d(bezPts3d, _destPath->getPoints());
    _destPath->rebuild();
}

} // namespace quillory
