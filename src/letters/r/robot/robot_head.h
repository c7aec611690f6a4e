#pragma once

#include "letters/r/robot/robot_part.h"

namespace quillory {
class ThreeDeeLooseShape;
class ThreeDeeThickShape;
} // namespace quillory

namespace quillory::letter_r {

/// The robot's body: the R as two thick slabs, with a wind-up ring on its face and a ring of dots inside that
/// turns as the key winds.
class RobotHead : public RobotPart {
public:
    struct Outlines {
        const BezierPath& top;
        const BezierPath& bottom;
        const BezierPath& dots;
        const BezierPath& collision;
    };

    RobotHead(const Ref<ThreeDeePoint>& anchor, Ref<Palette> palette, double thickness,
              const Outlines& outlines);

    void setWindup(double turns) { _windAngle = turns * TWO_PI; }
    void customRender(const ThreeDeeTransform& view, double angle) override;
    void onPaletteUpdate() override;
    void updateRainCollisionPointSet(Point2d position, double angle) override;

protected:
    Ref<PointSet> makeCollisionPointSet() override;

private:
    Ref<ThreeDeeThickShape> makeSlab(const BezierPath& outline, double thickness);
    void buildRing();

    Ref<ThreeDeePoint> _anchor;
    Array<Ref<ThreeDeeThickShape>> _slabs; ///< Top, then bottom.
    Ref<ThreeDeePoint> _ringCenter;
    Ref<ThreeDeeLooseShape> _ring;
    Discs _dots;
    Ref<PointSet> _collisionOutline; ///< About the head's centre, y down.
    double _windAngle = 0;
};

} // namespace quillory::letter_r
