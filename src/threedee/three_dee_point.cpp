/*
 * Edits a point's offset from its anchor and hands the focal length down the tree. Apart from
 * `makeRoot`, which places its point, and `resetCoords`, which clears the placement, the changes
 * here show in the world and on screen only after the next placement.
 */
#include "threedee/three_dee_point.h"

namespace quillory {
namespace {

void swingTo(double angle, double& along, double& across) {
    const Point2d swung = setPointAngle({along, across}, angle);
    along = swung.x;
    across = swung.y;
}

} // namespace

// The starting offset becomes the rest pose, but the point is not placed yet.
ThreeDeePoint::ThreeDeePoint(Ref<ThreeDeePoint> anchor, double x, double y, double z) : x(x), y(y), z(z) {
    setAnchor(std::move(anchor));
    fuseInitCoords();
}

ThreeDeePoint::ThreeDeePoint(Ref<ThreeDeePoint> anchor, Point3d offset)
    : ThreeDeePoint(std::move(anchor), offset.x, offset.y, offset.z) {}

Ref<ThreeDeePoint> ThreeDeePoint::makeRoot(double focalLength) {
    auto root = make<ThreeDeePoint>(nullptr, 0, focalLength, 0);
    // The focal length must be set before `locate`, which divides it by the distance: 500 / 500
    // gives depth 1.
    root->perspex = focalLength;
    root->locate();
    return root;
}

void ThreeDeePoint::setAnchor(Ref<ThreeDeePoint> anchor) {
    _parent = std::move(anchor);
    // A point cut loose with null keeps the focal length it had.
    if (_parent) perspex = _parent->perspex;
}

ThreeDeePoint& ThreeDeePoint::rootPoint() {
    return _parent ? _parent->rootPoint() : *this;
}

void ThreeDeePoint::resetCoords() {
    x = y = z = ix = iy = iz = px = py = pz = vx = vy = _depth = 0;
}

// The axis' sign carries over: (0, -1, 0) with value 5 sets y to -5. A zero axis changes nothing.
void ThreeDeePoint::setCoord(Vector3D axis, double value) {
    if (axis.x != 0)
        x = axis.x * value;
    else if (axis.y != 0)
        y = axis.y * value;
    else if (axis.z != 0)
        z = axis.z * value;
}

void ThreeDeePoint::setPlanarCoords(Point2d flat, Vector3D axisA, Vector3D axisB) {
    setCoord(axisA, flat.x);
    setCoord(axisB, flat.y);
}

void ThreeDeePoint::setVal(Vector3D axis, double value) {
    if (axis == Vector3D::X_AXIS)
        x = value;
    else if (axis == Vector3D::Y_AXIS)
        y = value;
    else
        z = value;
}

void ThreeDeePoint::setAngle(Vector3D axis, double angle) {
    if (axis == Vector3D::X_AXIS) swingTo(angle, y, z);
    if (axis == Vector3D::Y_AXIS) swingTo(angle, x, z);
    if (axis == Vector3D::Z_AXIS) swingTo(angle, x, y);
}

} // namespace quillory
