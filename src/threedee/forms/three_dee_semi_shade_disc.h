#pragma once

#include "threedee/three_dee_element.h"

namespace quillory {

/// The shaded part of a lit ball: what shows of the half that its x axis points into.
class ThreeDeeSemiShadeDisc : public ThreeDeeElement {
public:
    ThreeDeeSemiShadeDisc(const Ref<ThreeDeePoint>& anchor, double radius)
        : ThreeDeeElement(anchor), _normal(anchorPoint, Vector3D::X_AXIS), _radius(radius) {}

    void setColor(int color) { _color = color; }
    void setRadius(double radius) { _radius = radius; }
    void customRender(const ThreeDeeTransform& transform) override;

    /// The direction on screen in which the shade lies, in radians.
    double getRote() const { return _rote; }

private:
    ThreeDeePoint _normal;
    double _radius = 0;
    int _color = 0;
    double _rote = 0;
};

} // namespace quillory
