#pragma once

#include "threedee/input/plane_translators.h"
#include "touch/touch_handler.h"

namespace quillory {

/// Drags a point of a scene in the plane that faces the viewer.
class TouchHandlerThreeDeeUnrotatedPlane : public TouchHandler {
public:
    TouchHandlerThreeDeeUnrotatedPlane(DisplayObject& touchSpace, std::optional<TouchInterface> target,
                                       Callback onTouch, Callback onRelease, Ref<ThreeDeePoint> planeAnchor);

    /// The owner passes on its view, and the place in the world of the point to be dragged.
    void update(const ThreeDeeTransform& view, Point3d referenceCoords);
    void update3dOffset() { _init3dOffset = _referenceCoords - _anchor->pPoint(); }

    /// Where the finger has taken the point, in the anchor's own coordinates.
    Point3d getPlanarCoords() const;

protected:
    void onTouch(const Ref<TouchVector>& touch) override;

private:
    Ref<ThreeDeePoint> _anchor;
    ThreeDeeTransform _view;
    Point3d _referenceCoords;
    Point2d _initTouchCoords;
    Point3d _init3dOffset;
};

/// Follows a finger on the upright plane through an anchor, which turns with the view.
class TouchHandlerThreeDeeRotatedPlane : public TouchHandler {
public:
    TouchHandlerThreeDeeRotatedPlane(DisplayObject& touchSpace, std::optional<TouchInterface> target,
                                     Callback onTouch, Callback onRelease, Ref<ThreeDeePoint> planeAnchor);

    void update(const ThreeDeeTransform& view) { coordinateTranslator.updateTransform(view); }

    /// The finger's x and z on the plane.
    Point2d getPlanarCoords() const { return coordinateTranslator.translateCoords(getCoords()); }

    CoordTranslator3DRoteZPlane coordinateTranslator;
};

} // namespace quillory
