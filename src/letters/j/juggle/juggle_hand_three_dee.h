#pragma once

#include <array>

#include "geometry/point_array.h"
#include "letters/j/arm/arm_colors.h"
#include "threedee/forms/three_dee_shape.h"
#include "threedee/three_dee_part.h"

namespace quillory {
class BezierPath;
} // namespace quillory

namespace quillory::letter_j {

/// How each of a hand's four sides is cut. It stands on the arm's end and reaches along x.
struct HandShape {
    PointArray fingers; ///< Its far edge, from left to right. A fingertip's y is negative.
    double extent = 0;  ///< From the arm's end to the roots of the fingers.
    double flare = 1;   ///< How many times as wide as the arm it is there.
};

/// The three ways in which a hand is held.
struct HandShapes {
    /// The path is half the fingers' outline, from the middle outward, at any scale.
    HandShapes(const BezierPath& halfOutline, double thickness, double extent);

    double thickness = 0;
    HandShape flat; ///< No more than the end of the letter, until its first catch.
    HandShape shut;
    HandShape open;
};

/// One side of a hand, turned about the arm's axis.
class JuggleHandSide : public ThreeDeeShape {
public:
    JuggleHandSide(const Ref<ThreeDeePoint>& anchor, int numFingerPoints, double thickness, double rote);

    void updateShapePoints(const HandShape& shape);

private:
    static constexpr int NUM_SIDE_POINTS = 4;

    void placePoint(int index, double along, double across, double flare);

    double _halfThickness = 0;
    double _rote = 0;
};

/// A cup of fingers on the end of a square arm. Its owner shows the sides, so that a ball can lie among them.
class JuggleHandThreeDee : public ThreeDeePartAlias, public HitTestable {
public:
    JuggleHandThreeDee(const Ref<ThreeDeePoint>& anchor, const HandShapes& shapes);

    void updateShapePoints(const HandShape& shape);
    void setColors(const ArmColors& colors);
    void customRender(const ThreeDeeTransform& transform) override;
    bool hitTestPoint(double x, double y, bool shapeFlag = false) const override;

    std::array<Ref<JuggleHandSide>, 4> sides;
};

} // namespace quillory::letter_j
