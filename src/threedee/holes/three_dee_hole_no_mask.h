#pragma once

#include "threedee/forms/three_dee_disc.h"
#include "threedee/three_dee_part.h"

namespace quillory {

/// A round hole that needs no mask: a disc in the wall's colour, and over it what shows of the floor.
/// The floor lies behind the rim, against the orientation.
class ThreeDeeHoleNoMask : public ThreeDeePart {
public:
    ThreeDeeHoleNoMask(const Ref<ThreeDeePoint>& anchor, double radius, double holeDepth,
                       Vector3D orientation, int pointsPerArc = 16);

    void setRadius(double radius) { outerDisc->setR(radius); }
    void setRad(double radius) { setRadius(radius); }
    double getRadius() const { return outerDisc->r; }
    void setHoleDepth(double holeDepth, Vector3D orientation);
    double getHoleDepth() const { return _holeDepth; }
    void setColors(int rimColor, int floorColor);
    double squish() const { return outerDisc->squish; }
    double rote() const { return outerDisc->rote; }

    void customRender(const ThreeDeeTransform& transform) override;

    const Ref<ThreeDeeDisc> outerDisc;

private:
    ThreeDeePoint _floorCenter{anchorPoint};
    Ref<Shape> _floor = make<Shape>();
    double _holeDepth = 0;
    int _floorColor = 0;
    int _pointsPerArc = 0;
};

/// The same in a single shape, with wall and floor side by side.
class ThreeDeeSimpleHole : public ThreeDeeElement {
public:
    ThreeDeeSimpleHole(const Ref<ThreeDeePoint>& anchor, int pointsPerArc, double radius, double rimThickness,
                       int rimColor, int floorColor, Vector3D orientation);

    void customRender(const ThreeDeeTransform& transform) override;

private:
    ThreeDeePoint _normal;
    double _rimThickness = 0;
    int _rimColor = 0;
    int _floorColor = 0;
    int _pointsPerArc = 0;
};

} // namespace quillory
