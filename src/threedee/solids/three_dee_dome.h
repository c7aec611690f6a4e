#pragma once

#include "threedee/forms/three_dee_disc.h"
#include "threedee/three_dee_part.h"

namespace quillory {

/// Half a ball that bulges along its axis: a disc for the base, over a half circle.
class ThreeDeeDome : public ThreeDeePart {
public:
    ThreeDeeDome(const Ref<ThreeDeePoint>& anchor, double radius, Vector3D axis = Vector3D::X_AXIS);

    void setOrientData(Vector3D axis) { base->setOrientData(axis); }
    void setColors(int baseColor, int domeColor);
    void setRadius(double radius) { base->setR(radius); }
    double getRadius() const { return base->r; }

    /// 1 while the flat side shows.
    int sideCheck() const { return base->getSideCheck(); }

    void customRender(const ThreeDeeTransform& transform) override;

    const Ref<Shape> semiCircle;
    const Ref<ThreeDeeDisc> base;
};

} // namespace quillory
