#pragma once

#include "letters/r/robot/robot_part.h"

namespace quillory {
class ThreeDeeCylinder;
class ThreeDeeHoleNoMask;
} // namespace quillory

namespace quillory::letter_r {

/// A hip or a knee: a disc either side of the bar with a dotted rim, and in front a hole or a capped axle.
class RobotJoint : public RobotPart {
public:
    enum class Front { Hole, Cap };

    struct Size {
        double radius = 0;
        double thickness = 0; ///< Through both discs.
        double barWidth = 0;
        double barThickness = 0;
    };

    RobotJoint(const Ref<ThreeDeePoint>& point, Ref<Palette> palette, const Size& size, Front front);

    void setFadeIn(double prog) override;
    void customRender(const ThreeDeeTransform& view, double angle) override;
    void onPaletteUpdate() override;
    void updateRainCollisionPointSet(Point2d position, double angle) override;

protected:
    Ref<PointSet> makeCollisionPointSet() override;

private:
    static constexpr double CAP_R = 35;
    static constexpr double HOLE_R = 30;
    static constexpr double CAP_DOT_RING_R = 22;
    static constexpr int COLLISION_POINTS = 12;

    void addHole(const Ref<ThreeDeePoint>& point, double depth, double y);
    void addCap(const Ref<ThreeDeePoint>& point, double length, double y);

    Size _size;
    Ref<ThreeDeeCylinder> _frontDisc;
    Ref<ThreeDeeCylinder> _backDisc;
    Discs _dots;
    Ref<ThreeDeeHoleNoMask> _hole;
    double _holeDepth = 0;
    Ref<ThreeDeeCylinder> _cap;
    Ref<ThreeDeePoint> _capDotsCenter;
    double _capLength = 0;
    Discs _capDots;
};

} // namespace quillory::letter_r
