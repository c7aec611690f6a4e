/*
 * Makes polygons that own the placing of their points, including regular ones laid across an axis.
 * Points given to a shape are hung on its anchor, and arrange or simpleArrange then locates the
 * normal and the points. A ring replaces its whole point list whenever its radius is updated.
 */
#include "threedee/forms/three_dee_shape.h"

namespace quillory {

ThreeDeeShape::ThreeDeeShape(const Ref<ThreeDeePoint>& anchor, SharedPoints points, Vector3D orientation)
    : ThreeDeePlanarPointForm(anchor, orientation) {
    // The base constructor ran with no points, so they are handed over here, once the anchor
    // exists to hang them on.
    ThreeDeeShape::setPoints(std::move(points));
}

void ThreeDeeShape::setPoints(SharedPoints newPoints) {
    ThreeDeePlanarPointForm::setPoints(std::move(newPoints));
    // This takes the points over from any earlier anchor, so a list shared with another form moves
    // with this shape.
    for (const auto& point : points())
        point->setAnchor(anchorPoint);
}

// The side check goes on using the three points it already holds; only setPoints or
// setSideCheckIndices fetches them again.
void ThreeDeeShape::addPoint(Ref<ThreeDeePoint> point, int index) {
    point->setAnchor(anchorPoint);
    points().insert(index == -1 ? numPoints() : index, std::move(point));
}

void ThreeDeeShape::arrange(const ThreeDeeTransform& transform) {
    ThreeDeePlanarPointForm::arrange(transform);
    customLocatePoints(points(), transform);
}

void ThreeDeeShape::simpleArrange() {
    ThreeDeePlanarPointForm::simpleArrange();
    locatePoints(points());
}

ThreeDeeRing::ThreeDeeRing(const Ref<ThreeDeePoint>& anchor, double radius, int count, Vector3D axis)
    : ThreeDeeShape(anchor) {
    updateRadius(radius, count, axis);
}

void ThreeDeeRing::updateRadius(double radius, int count, Vector3D axis) {
    r = radius;
    setOrientData(axis);
    setPoints(getDiscPoints(anchorPoint, radius, count, axis));
}

ThreeDeePointList ThreeDeeRing::getDiscPoints(const Ref<ThreeDeePoint>& anchor, double radius, int count,
                                              Vector3D axis) {
    const auto circle = [&](Vector3D axisA, Vector3D axisB) {
        return ThreeDeePointSet(anchor, {.radius = radius, .axisA = axisA, .axisB = axisB}, count);
    };
    // The circle is spanned by the two axes other than the one given, so it lies square to that
    // axis.
    if (axis == Vector3D::X_AXIS) return circle(Vector3D::Y_AXIS, Vector3D::Z_AXIS);
    if (axis == Vector3D::Y_AXIS) return circle(Vector3D::X_AXIS, Vector3D::Z_AXIS);
    if (axis == Vector3D::Z_AXIS) return circle(Vector3D::X_AXIS, Vector3D::Y_AXIS);
    return ThreeDeePointSet(anchor, count);
}

} // namespace quillory
