#pragma once

#include "threedee/forms/three_dee_shape.h"
#include "threedee/solids/three_dee_dome.h"

namespace quillory {

/// A ball that opens like a jaw toward +x: two domes, each with half a disc for the inside of the mouth.
class ThreeDeePacSphere : public ThreeDeePart {
public:
    ThreeDeePacSphere(const Ref<ThreeDeePoint>& anchor, double radius, double cutRadius, int numArcPoints);

    void setRadius(double radius, double cutRadius);
    void setColors(int shellColor, int insideColor);

    /// In radians, each lifting its half's lip: the jaw opens with a negative lower and a positive upper one.
    void setOpenAngles(double lower, double upper);

    void customRender(const ThreeDeeTransform& transform) override;

    double r = 0;

private:
    struct Half {
        Ref<ThreeDeeDome> dome;
        Ref<ThreeDeeShape> wedge;
        double openAngle = 0;
    };

    Half addHalf(int facing, int numArcPoints);

    Half _lower;
    Half _upper;
};

} // namespace quillory
