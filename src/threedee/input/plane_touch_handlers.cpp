/*
 * Turns finger positions into places on a plane in the scene. For the plane facing the viewer, a
 * touch stores its start and the dragged point's offset from the anchor, and later reads add the
 * drag to that offset. The upright plane leaves the mapping to its translator.
 */
#include "threedee/input/plane_touch_handlers.h"

namespace quillory {

TouchHandlerThreeDeeUnrotatedPlane::TouchHandlerThreeDeeUnrotatedPlane(DisplayObject& touchSpace,
                                                                       std::optional<TouchInterface> target,
                                                                       Callback onTouch, Callback onRelease,
                                                                       Ref<ThreeDeePoint> planeAnchor)
    : TouchHandler(touchSpace, std::move(target), std::move(onTouch), std::move(onRelease)),
      _anchor(std::move(planeAnchor)) {}

void TouchHandlerThreeDeeUnrotatedPlane::onTouch(const Ref<TouchVector>& touch) {
    const Ref<TouchTracker> tracker = beginTouchTrack(touch);
    _initTouchCoords = tracker->getCoords();
    // Comes before the callback, so that getPlanarCoords already works in there. It relies on what
    // update last stored, so update has to run before a touch.
    update3dOffset();
    _onTouchCallback(tracker);
}

void TouchHandlerThreeDeeUnrotatedPlane::update(const ThreeDeeTransform& view, Point3d referenceCoords) {
    _view = view;
    _referenceCoords = referenceCoords;
}

Point3d TouchHandlerThreeDeeUnrotatedPlane::getPlanarCoords() const {
    // Scales the drag to the point's distance: with y at 600 and perspex at 300, a drag of (10, 5)
    // moves the point by (20, 0, -10) before the view is undone.
    const Point2d drag = (getCoords() - _initTouchCoords) * (_referenceCoords.y / _anchor->perspex);
    return _view.getReverseTransform().getValuesFromPoint(_init3dOffset + Point3d{drag.x, 0, -drag.y});
}

TouchHandlerThreeDeeRotatedPlane::TouchHandlerThreeDeeRotatedPlane(DisplayObject& touchSpace,
                                                                   std::optional<TouchInterface> target,
                                                                   Callback onTouch, Callback onRelease,
                                                                   Ref<ThreeDeePoint> planeAnchor)
    : TouchHandler(touchSpace, std::move(target), std::move(onTouch), std::move(onRelease)),
      coordinateTranslator(std::move(planeAnchor)) {}

} // namespace quillory
