#pragma once

#include "letters/r/robot/robot_part.h"

namespace quillory {
class ThreeDeeCubeSimple;
} // namespace quillory

namespace quillory::letter_r {

/// A thigh or a shin: a bar stretched from one joint to the next, in its leg's paint.
class RobotSegment : public RobotPart {
public:
    RobotSegment(const Ref<ThreeDeePoint>& hingeA, Ref<ThreeDeePoint> hingeB, Ref<Palette> palette,
                 double width, double thickness);

    void updateRender(const ThreeDeeTransform& view);
    void onPaletteUpdate() override;
    void updateRainCollisionPointSet(Point2d position, double angle) override;

protected:
    Ref<PointSet> makeCollisionPointSet() override;

private:
    static constexpr int FRONT_FACE = 5;

    Ref<ThreeDeePoint> _hingeA;
    Ref<ThreeDeePoint> _hingeB;
    double _width = 0;
    double _length = 0;
    Ref<ThreeDeeCubeSimple> _box;
};

} // namespace quillory::letter_r
