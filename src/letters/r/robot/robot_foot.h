#pragma once

#include "letters/r/robot/robot_part.h"

namespace quillory {
class ThreeDeeCubeSimple;
class ThreeDeeThickShape;
} // namespace quillory

namespace quillory::letter_r {

/// A foot under the ankle: a block down to the ground, round on top, and a dotted rim.
class RobotFoot : public RobotPart {
public:
    struct Size {
        double radius = 0;
        double thickness = 0;
        double heelLength = 0; ///< From the ankle down to the sole.
        double barWidth = 0;
        double barThickness = 0;
    };

    RobotFoot(const Ref<ThreeDeePoint>& point, Ref<Palette> palette, const Size& size);

    void setFadeIn(double prog) override;
    void customRender(const ThreeDeeTransform& view, double angle) override;
    void onPaletteUpdate() override;
    void updateRainCollisionPointSet(Point2d position, double angle) override;

protected:
    Ref<PointSet> makeCollisionPointSet() override;

private:
    static constexpr int OUTLINE_POINTS = 50;
    static constexpr int FRONT_FACE = 5;
    static constexpr int COLLISION_ARC_POINTS = 12;

    Size _size;
    Array<Ref<ThreeDeeThickShape>> _soles; ///< Front, then back.
    Ref<ThreeDeeCubeSimple> _frontHeel;
    Ref<ThreeDeeCubeSimple> _backHeel;
    Discs _dots;
};

} // namespace quillory::letter_r
