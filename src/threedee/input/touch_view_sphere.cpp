/*
 * Places a finger on an imaginary ball and measures how far a drag has turned it. Each touch
 * resets the ball to its smallest size and records the starting place. Later places are compared
 * with that one as angles about the three axes.
 */
#include "threedee/input/touch_view_sphere.h"

#include "display/display_object.h"

namespace quillory {
namespace {

/// A finger on the rim is held this far in front of it, so that its angles stay defined.
constexpr double MIN_BULGE = 1e-4;

Point3d anglesAboutAxes(Point3d p) {
    return {std::atan2(p.z, p.y), std::atan2(p.z, p.x), std::atan2(p.y, p.x)};
}

} // namespace

TouchViewSphere::TouchViewSphere(Ref<ThreeDeePoint> center, double minRadius,
                                 const ThreeDeeTransform& transform, DisplayObject& touchSpace, bool global)
    : _touchHandler(touchSpace,
                    global ? TouchInterface::makeGlobalYes(false) : TouchInterface::fromDispObj(touchSpace),
                    bind(&TouchViewSphere::beginTouch), {}, "TouchViewSphere"),
      _transform(transform), _center(std::move(center)), _minRadius(minRadius) {
    _touchHandler.activate().setReserve(false);
}

void TouchViewSphere::beginTouch(const Ref<TouchTracker>& tracker) {
    _radius = _minRadius;
    initSpherePos = getTouchPosOnSphere(*tracker);
}

Point2d TouchViewSphere::getTouchDiff(const TouchTracker& tracker) const {
    const DisplayObject* space = _touchHandler.getTouchSpace();
    // With no touch space the offset is zero, which puts the finger at the front of the ball.
    return (tracker.getCoords() - _center->vPoint()) * (space ? space->scaleX() : 0);
}

Point3d TouchViewSphere::getTouchPosOnSphere(const TouchTracker& tracker) {
    const Point2d offset = getTouchDiff(tracker);
    const double distance = pointLength(offset);
    // Growing first keeps the root below from going negative. With a radius of 100, an offset of
    // (60, 0) lands at (60, -80, 0), while one of length 130 widens the ball to 130.
    _radius = std::max(_radius, distance);
    const double bulge = std::sqrt((_radius - distance) * (_radius + distance));
    return {offset.x, -std::max(bulge, MIN_BULGE), -offset.y};
}

Point3d TouchViewSphere::getDragAngles(Point3d onSphere) const {
    // A drag from (0, -100, 0) to (60, -80, 0) is about 37 degrees about z.
    const Point3d from = anglesAboutAxes(initSpherePos);
    const Point3d to = anglesAboutAxes(onSphere);
    return {angleDifference(to.x, from.x), angleDifference(to.y, from.y), angleDifference(to.z, from.z)};
}

} // namespace quillory
