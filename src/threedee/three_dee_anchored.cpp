/*
 * Passes placing and locating calls on to the form's own point, and does nothing when the form has
 * none.
 */
#include "threedee/three_dee_anchored.h"

namespace quillory {

// The form gets a new point hung on the given one, so moving the form leaves the given point
// alone. Sorting uses the new point until another is set.
ThreeDeeAnchored::ThreeDeeAnchored(const Ref<ThreeDeePoint>& anchor)
    : anchorPoint(anchor ? make<ThreeDeePoint>(anchor) : nullptr), depthPoint(anchorPoint) {}

void ThreeDeeAnchored::setParentPoint(Ref<ThreeDeePoint> parent) {
    if (anchorPoint) anchorPoint->setAnchor(std::move(parent));
}

void ThreeDeeAnchored::setCoords(Point3d offset) {
    if (anchorPoint) anchorPoint->setPos(offset);
}

void ThreeDeeAnchored::setCoord(Vector3D axis, double value) {
    if (anchorPoint) anchorPoint->setCoord(axis, value);
}

void ThreeDeeAnchored::fuseInitCoords() {
    if (anchorPoint) anchorPoint->fuseInitCoords();
}

void ThreeDeeAnchored::locate() {
    if (anchorPoint) anchorPoint->locate();
}

void ThreeDeeAnchored::customLocate(const ThreeDeeTransform& transform) {
    if (anchorPoint) anchorPoint->customLocate(transform);
}

} // namespace quillory
