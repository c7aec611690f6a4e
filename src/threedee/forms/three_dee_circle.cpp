/*
 * Fills balls as circles whose screen radius is the radius times the depth. The perfect kind
 * instead finds the ball's tangent points on screen and stretches its ready-drawn circle to span
 * them.
 */
#include "threedee/forms/three_dee_circle.h"

#include "geometry/maths.h"

namespace quillory {
namespace {

void fillCircle(Graphics& target, int color, Point2d center, double radius) {
    target.beginFill(color);
    target.drawCircle(center.x, center.y, radius);
}

/// Where the ball's outline lies on screen, either side of its centre along x or z.
PointPair findEdges(const Ref<ThreeDeePoint>& center, double radius, Vector3D axis) {
    // The tangents are worked out from the centre's px, py and pz, so the centre must be placed
    // before this runs.
    const Point2d place{axis == Vector3D::X_AXIS ? center->px : center->pz, center->py};
    const auto edge = [&](int side) {
        ThreeDeePoint point(center);
        point.setPlanarCoords(Maths::findTangent(place, radius, side), axis, Vector3D::Y_AXIS);
        point.locate();
        return point.vPoint();
    };
    return {edge(-1), edge(1)};
}

} // namespace

ThreeDeeCircle::ThreeDeeCircle(const Ref<ThreeDeePoint>& anchor, double radius)
    : ThreeDeeElement(anchor, radius) {
    setColor(0xFFFFFF);
}

void ThreeDeeCircle::customRenderToClip(Graphics& target, int color) const {
    fillCircle(target, color, anchorOnScreen(), depth() * r);
}

void ThreeDeePerfectCircle::sizeAndPlace() {
    const auto [left, right] = findEdges(anchorPoint, r, Vector3D::X_AXIS);
    const auto [bottom, top] = findEdges(anchorPoint, r, Vector3D::Z_AXIS);
    // The pair along x gives the middle across the screen, and the pair along z the middle down
    // it.
    setPosition({(left.x + right.x) / 2, (bottom.y + top.y) / 2});
    // If ACTUAL_SHAPE_RADIUS were 100, edges 60 apart would give 60 / 200, a scale of 0.3.
    setScaleX(pointDistance(left, right) / (2 * ACTUAL_SHAPE_RADIUS));
    setScaleY(pointDistance(bottom, top) / (2 * ACTUAL_SHAPE_RADIUS));
    setRadRote(angleBetweenPoints(right, left));
}

void ThreeDeeCircleAlias::render(Graphics& target) const {
    fillCircle(target, _fillColor, anchorOnScreen(), depth() * r);
}

} // namespace quillory
