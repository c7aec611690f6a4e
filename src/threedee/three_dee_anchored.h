#pragma once

#include "threedee/three_dee_point.h"

namespace quillory {

/// What every form has: its own point in the scene's tree, and the two calls by which its owner shows it.
///
/// Each frame the owner calls `customLocate`, which places the form's own point, and then `customRender` with
/// the same transform, in which the form places whatever hangs on that point and draws itself. A form made
/// without an anchor has no point until `setAnchor`; its coordinates then read 0 and ignore changes.
class ThreeDeeAnchored {
public:
    /// Makes this the form's OWN point, and its depth point too. To hang it elsewhere, use `setParentPoint`.
    virtual void setAnchor(Ref<ThreeDeePoint> point) { depthPoint = anchorPoint = std::move(point); }
    void setParentPoint(Ref<ThreeDeePoint> parent);
    void setDepthPoint(Ref<ThreeDeePoint> point) { depthPoint = std::move(point); }
    ThreeDeePoint* rootPoint() const { return anchorPoint ? &anchorPoint->rootPoint() : nullptr; }

    Point3d getCoords() const { return anchorPoint ? anchorPoint->toPoint3d() : Point3d{}; }
    double aX() const { return getCoords().x; }
    double aY() const { return getCoords().y; }
    double aZ() const { return getCoords().z; }

    void setCoords(Point3d offset);
    void setCoords(double x, double y, double z) { setCoords({x, y, z}); }
    void setCoord(Vector3D axis, double value);
    void setAX(double x) { setCoord(Vector3D::X_AXIS, x); }
    void setAY(double y) { setCoord(Vector3D::Y_AXIS, y); }
    void setAZ(double z) { setCoord(Vector3D::Z_AXIS, z); }
    void fuseInitCoords();

    virtual void locate();
    virtual void customLocate(const ThreeDeeTransform& transform);
    virtual void customRender(const ThreeDeeTransform&) {}

    void locateAndRender(const ThreeDeeTransform& transform) {
        customLocate(transform);
        customRender(transform);
    }

    double getTouchDepth() const { return anchorDepth(); }

    Ref<ThreeDeePoint> anchorPoint;
    Ref<ThreeDeePoint> depthPoint; ///< The point by whose depth the form is sorted.

protected:
    /// Makes the form's own point, on the given one.
    explicit ThreeDeeAnchored(const Ref<ThreeDeePoint>& anchor);
    ~ThreeDeeAnchored() = default;

    double anchorDepth() const { return anchorPoint ? anchorPoint->depth() : 0; }
    double sortingDepth() const { return depthPoint ? depthPoint->depth() : 0; }
    Point2d anchorOnScreen() const { return anchorPoint ? anchorPoint->vPoint() : Point2d{}; }
};

} // namespace quillory
