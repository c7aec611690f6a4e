#pragma once

#include "threedee/forms/three_dee_planar_point_form.h"

namespace quillory {

/// A polygon that hangs its points on its own anchor point, and places them itself.
class ThreeDeeShape : public ThreeDeePlanarPointForm {
public:
    explicit ThreeDeeShape(const Ref<ThreeDeePoint>& anchor, SharedPoints points = {},
                           Vector3D orientation = Vector3D::X_AXIS);

    void setPoints(SharedPoints newPoints) override;

    /// An index of -1 appends.
    void addPoint(Ref<ThreeDeePoint> point, int index = -1);

    void arrange(const ThreeDeeTransform& transform) override;
    void simpleArrange() override;
    double depth() const override { return anchorDepth(); }

protected:
    Ref<ThreeDeePoint> getNormal() const override { return make<ThreeDeePoint>(anchorPoint); }
};

/// A regular polygon across +x, +y or +z. Across any other axis its points stay on the anchor.
class ThreeDeeRing : public ThreeDeeShape {
public:
    ThreeDeeRing(const Ref<ThreeDeePoint>& anchor, double radius, int count,
                 Vector3D axis = Vector3D::X_AXIS);

    void updateRadius(double radius, int count, Vector3D axis = Vector3D::X_AXIS);
    static ThreeDeePointList getDiscPoints(const Ref<ThreeDeePoint>& anchor, double radius, int count,
                                           Vector3D axis);
};

} // namespace quillory
