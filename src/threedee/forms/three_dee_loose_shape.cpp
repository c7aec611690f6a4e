/*
 * Builds polygons over points that are placed elsewhere, and groups such polygons into sets that
 * paint on one surface. The factories create a point set hung on the given anchor and wrap it in a
 * shape. Arranging a shape does not locate its corners, so their owner has to do that before
 * arrange or a draw reads them.
 */
#include "threedee/forms/three_dee_loose_shape.h"

namespace quillory {

ThreeDeeLooseShape::ThreeDeeLooseShape(SharedPoints points, Vector3D orientation)
    : ThreeDeePlanarPointForm(nullptr, orientation) {
    // The base version of setPoints leaves the points' own anchors alone, which matters because
    // this form starts with a null one.
    ThreeDeePlanarPointForm::setPoints(std::move(points));
}

Ref<ThreeDeeLooseShape> ThreeDeeLooseShape::makeWithNumPoints(const Ref<ThreeDeePoint>& anchor, int count) {
    return make<ThreeDeeLooseShape>(ThreeDeePointSet(anchor, count));
}

Ref<ThreeDeeLooseShape> ThreeDeeLooseShape::makeCircleShape(const Ref<ThreeDeePoint>& anchor, double radius,
                                                            int count, Vector3D axisA, Vector3D axisB) {
    return make<ThreeDeeLooseShape>(
        ThreeDeePointSet(anchor, {.radius = radius, .axisA = axisA, .axisB = axisB}, count));
}

Ref<ThreeDeeLooseShape> ThreeDeeLooseShape::makeFromPoints(const Ref<ThreeDeePoint>& anchor,
                                                           const PointArray& outline, Vector3D axisA,
                                                           Vector3D axisB) {
    auto shape = makeWithNumPoints(anchor, outline.count());
    updateFromPoints(*shape, outline, axisA, axisB);
    return shape;
}

void ThreeDeeLooseShape::updateFromPoints(ThreeDeeLooseShape& shape, const PointArray& outline,
                                          Vector3D axisA, Vector3D axisB) {
    // The shorter list sets the limit: with 5 points and an outline of 8, the last 3 outline
    // entries are ignored.
    for (int i = 0; i < std::min(shape.numPoints(), outline.count()); ++i)
        shape.getPoint(i)->setPlanarCoords(outline[i], axisA, axisB);
}

void ThreeDeeLooseShape::offsetPoints(double dx, double dy, double dz) {
    for (const auto& point : points())
        point->setPos(point->toPoint3d() + Point3d{dx, dy, dz});
}

// Turning the flag off stops the updates but leaves the anchor in place. Making one needs at least
// one point, as it takes its perspex from the first.
void ThreeDeeLooseShape::maintainVirtualAnchor(bool flag) {
    _maintainVirtualAnchor = flag;
    if (!flag || anchorPoint) return;
    setAnchor(make<ThreeDeePoint>());
    anchorPoint->perspex = getPoint(0)->perspex;
}

void ThreeDeeLooseShape::arrange(const ThreeDeeTransform& transform) {
    ThreeDeePlanarPointForm::arrange(transform);
    if (!_maintainVirtualAnchor) return;
    Point3d sum;
    for (const auto& point : points())
        sum += point->pPoint();
    // The corners must be located by now, or the mean lags behind them. The anchor made by
    // maintainVirtualAnchor hangs on nothing, so a world position can serve as its own position.
    anchorPoint->setPos(sum / numPoints());
    anchorPoint->locate();
}

Ref<ThreeDeeLooseShape> ThreeDeeLooseShapeSet::addShape(SharedPoints points) {
    addExistingShape(make<ThreeDeeLooseShape>(std::move(points)));
    return _shapes.last();
}

void ThreeDeeLooseShapeSet::addExistingShape(Ref<ThreeDeeLooseShape> shape) {
    // A new shape starts on the set's own graphics, even after setDrawTarget has chosen another
    // surface.
    _shapes.push(std::move(shape))->setDrawTarget(graphics());
}

void ThreeDeeLooseShapeSet::setDrawTarget(Graphics& target) {
    _drawTarget = &target;
    for (const auto& shape : _shapes)
        shape->setDrawTarget(target);
}

void ThreeDeeLooseShapeSet::render() {
    clear();
    renderSeparately();
}

void ThreeDeeLooseShapeSet::renderSeparately() {
    // Passing false keeps each shape from wiping the ones drawn before it on the shared surface.
    for (const auto& shape : _shapes)
        shape->drawShape(false);
}

void ThreeDeeLooseShapeSet::setColor(int color) {
    for (const auto& shape : _shapes)
        shape->setColor(color);
}

double ThreeDeeLooseShapeSet::depth() const {
    double sum = 0;
    for (const auto& shape : _shapes)
        sum += shape->depth();
    // Each shape counts equally, whatever its number of corners: depths 10 and 20 give 15. The
    // empty case avoids dividing by zero.
    return _shapes.isEmpty() ? 0 : sum / _shapes.count();
}

} // namespace quillory
