/*
 * Makes one part out of several flat faces on a shared anchor, one for each path or point set of a
 * group. The points of every face are also gathered in one list, which lets the curved kind bend
 * the whole group after it has been laid out flat. Rendering places and draws the faces in turn
 * with the same transform.
 */
#include "threedee/forms/three_dee_group_shape.h"

#include "geometry/bezier/bezier_group.h"
#include "geometry/points/point_group.h"
#include "threedee/three_dee_util.h"

namespace quillory {

Ref<ThreeDeeLooseShape> ThreeDeeGroupShape::addShape(SharedPoints points) {
    for (const auto& point : *points)
        point->fuseInitCoords();
    // The common list must take the points before the next line moves them away.
    _allPoints.concat(*points);
    return shapes.push(addChild(make<ThreeDeeLooseShape>(std::move(points))));
}

void ThreeDeeGroupShape::setOneSided(bool oneSided) {
    for (const auto& shape : shapes)
        shape->setOneSided(oneSided);
}

void ThreeDeeGroupShape::setSideFlip(int flip) {
    for (const auto& shape : shapes)
        shape->setSideFlip(flip);
}

void ThreeDeeGroupShape::setOrientData(Vector3D orientation) {
    for (const auto& shape : shapes)
        shape->setOrientData(orientation);
}

void ThreeDeeGroupShape::customRender(const ThreeDeeTransform& transform) {
    for (const auto& shape : shapes) {
        // The face is drawn from its placed points, so locating them comes first.
        shape->customLocatePoints(transform);
        shape->drawShape();
    }
}

ThreeDeeBezierGroupShape::ThreeDeeBezierGroupShape(const Ref<ThreeDeePoint>& anchor, const BezierGroup& group,
                                                   Vector3D axisA, Vector3D axisB)
    : ThreeDeeGroupShape(anchor) {
    for (const auto& path : group.getPaths()) {
        const auto face =
            addShape(ThreeDeeUtil::getShapePointsFromWeightedBezierPath(anchorPoint, *path, axisA, axisB));
        face->graphics().setFirstRenderVertex(path->getFirstVertexIndex());
    }
}

ThreeDeeBezierGroupShapeCurved::ThreeDeeBezierGroupShapeCurved(const Ref<ThreeDeePoint>& anchor,
                                                               const BezierGroup& group,
                                                               const BezierPath& curve, double offset,
                                                               double shift)
    : ThreeDeeBezierGroupShape(anchor, group) {
    // The base constructor has already laid the points out, so only y changes here, with iy kept
    // equal to it. A curve height of 8 at z + shift and an offset of 2 give a y of -10.
    for (const auto& point : getAllPoints())
        point->iy = point->y = -(curve.getYForX(point->z + shift) + offset);
}

ThreeDeePointGroupShape::ThreeDeePointGroupShape(const Ref<ThreeDeePoint>& anchor, const PointGroup& group,
                                                 Vector3D axisA, Vector3D axisB)
    : ThreeDeeGroupShape(anchor) {
    for (const auto& set : group.getSets())
        addShape(ThreeDeeUtil::getShapePointsFromPointSet(anchorPoint, *set, axisA, axisB));
}

} // namespace quillory
