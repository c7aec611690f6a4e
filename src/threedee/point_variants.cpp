/*
 * These points carry child points that turn with them, and they tell their facing from where the
 * children land. A child hangs from its owner, so the owner must be placed first. The screen-based
 * facings therefore hold only once the owner and its children have both been placed for the
 * current view.
 */
#include "threedee/point_variants.h"

namespace quillory {
namespace {

/// Whether it is more than half a turn clockwise on screen from the first arm to the second.
bool isReflex(const ThreeDeePoint& corner, const ThreeDeePoint& first, const ThreeDeePoint& second) {
    // The difference can fall below 0 when the arms straddle the angle where the count starts
    // again. Arms at 3 and -3 radians give -6, which wraps to about 0.28, so the corner is not
    // reflex.
    const double sweep = angleBetweenPoints(second.vPoint(), corner.vPoint()) -
                         angleBetweenPoints(first.vPoint(), corner.vPoint());
    return (sweep < 0 ? sweep + TWO_PI : sweep) > PI;
}

} // namespace

void ThreeDeeSurfaceNode::customLocate(const ThreeDeeTransform& transform) {
    ThreeDeePoint::customLocate(transform);
    _tip.customLocate(transform);
}

void ThreeDeeAxisPoint::setOrientation(double dx, double dy, double dz) {
    // Starting again from the plain axes keeps repeated calls from adding up.
    _axes[0].setPos(Vector3D::X_AXIS);
    _axes[1].setPos(Vector3D::Y_AXIS);
    _axes[2].setPos(Vector3D::Z_AXIS);
    setOrientationByTransform(ThreeDeeTransform::aimedAlong({dx, dy, dz}));
}

void ThreeDeeAxisPoint::setOrientationByTransform(const ThreeDeeTransform& transform) {
    locate();
    for (ThreeDeePoint& axis : _axes) {
        axis.transform(transform);
        axis.locate();
    }
}

void ThreeDeeAxisPoint::customTransform(const ThreeDeeTransform& transform) {
    for (ThreeDeePoint& axis : _axes)
        axis.customLocate(transform);
}

double ThreeDeeAxisPoint::rote() const {
    return headingOf(_axes[0].getLocalCoords());
}

double ThreeDeeAxisPoint::tilt() const {
    return climbOf(_axes[0].getLocalCoords());
}

int ThreeDeeAxisPoint::getFacing() const {
    return signFromBool(isReflex(*this, _axes[1], _axes[2]));
}

void ThreeDeePlanarPoint::setOrientation(double dx, double dy, double dz) {
    rote = headingOf({dx, dy, dz});
    tilt = climbOf({dx, dy, dz});
    locate();
    customTransform({rote3dAboutX(tilt), rote3dAboutZ(rote)});
    // Storing the turned places as the new start makes the next call turn on from here, unlike the
    // axis point, which resets first.
    for (ThreeDeePoint& point : _span)
        point.setPos(point.getLocalCoords());
}

void ThreeDeePlanarPoint::customTransform(const ThreeDeeTransform& transform) {
    for (ThreeDeePoint& point : _span)
        point.customLocate(transform);
}

int ThreeDeePlanarPoint::getFacing() const {
    return signFromBool(!isReflex(*this, _span[0], _span[1]));
}

} // namespace quillory
