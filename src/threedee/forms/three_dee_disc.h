#pragma once

#include "threedee/forms/three_dee_planar_form.h"

#include <optional>

namespace quillory {

/// A flat disc seen at an angle: a circle squashed along its normal. While the normal points away from the
/// eye it shows colour 0 and its side check is 1. It has no drawing until it is first rendered.
class ThreeDeeDisc : public ThreeDeePlanarForm {
public:
    ThreeDeeDisc(const Ref<ThreeDeePoint>& anchor, double radius, Vector3D orientation = Vector3D::X_AXIS);

    void setOrientData(Vector3D orientation = Vector3D::X_AXIS) override;

    void customRender(const ThreeDeeTransform& transform) override;
    void render() { customRender(ThreeDeeTransform::nullTransform()); }

    /// Draws the disc's figure at ACTUAL_SHAPE_RADIUS. Called only when the colour to show changes.
    virtual void buildShape(int color) { drawActualCircle(color); }

    /// Works out `squish` and `rote` from the placed anchor and normal.
    virtual void squash();
    void updateSideCheck() override { _cachedSideCheck = squish > 0 ? sideFlip : -sideFlip; }
    void sizeAndPlace() override;
    void renderSquash();
    virtual void applyColors();
    virtual void applyColor(int color);

    double squish = 0; ///< The signed share of its width that shows.
    double rote = 0;   ///< The direction of the normal on screen, in radians.

protected:
    Ref<ThreeDeePoint> getNormal() const override { return make<ThreeDeePoint>(anchorPoint); }

private:
    std::optional<int> _builtColor;
};

/// An egg or a pill: a ball of radius `r` that reaches `radius2` along its axis. It always shows colour 0.
class ThreeDeeOval : public ThreeDeeDisc {
public:
    ThreeDeeOval(const Ref<ThreeDeePoint>& anchor, double radius, double radius2,
                 Vector3D axis = Vector3D::X_AXIS)
        : ThreeDeeDisc(anchor, radius, axis), radius2(radius2) {}

    void squash() override;
    void setRadius2(double radius) { radius2 = radius; }

    double radius2 = 0;
};

} // namespace quillory
