#pragma once

#include "threedee/forms/three_dee_circle.h"
#include "threedee/forms/three_dee_disc.h"
#include "threedee/three_dee_bezier_point.h"
#include "threedee/three_dee_element.h"
#include "threedee/three_dee_part.h"

namespace quillory {
class BezierPath;
class Palette;
} // namespace quillory

namespace quillory::letter_q {

/// One half of a duck's bill: its outline from above, lifted by a profile on either side. It shows its
/// inner colour only when the bill is open and its underside faces the eye.
class DuckBill : public ThreeDeeElement {
public:
    struct Colors {
        int outer = 0;
        int inner = 0;
    };

    /// `zDir` is -1 for the upper half, +1 for the lower.
    DuckBill(const Ref<ThreeDeePoint>& anchor, const BezierPath& billPath, const BezierPath& sidePath,
             double scale, Colors colors, int zDir);

    void renderBill(const ThreeDeeTransform& transform, bool open);

private:
    static constexpr double PATH_SCALE = 0.25;

    Ref<ThreeDeeBezierStrand> _bezStrandTop;
    Ref<ThreeDeeBezierStrand> _bezStrandLeft;
    Ref<ThreeDeeBezierStrand> _bezStrandRight;
    ThreeDeePointList _facingPoints;
    Colors _colors;
    int _zDir = 1;
};

/// A duck's head: a ball, two eyes, and a bill that opens as it quacks.
class DuckHead : public ThreeDeePart {
public:
    DuckHead(const Ref<ThreeDeePoint>& anchor, double scale, const Palette& palette);

    /// From 0, shut, to 1, wide open.
    void setQuack(double quack);
    void customRender(const ThreeDeeTransform& transform) override;
    const Ref<ThreeDeeCircle>& getBall() const { return _ball; }
    const std::array<Ref<ThreeDeeDisc>, 2>& getEyes() const { return _eyes; }

private:
    static constexpr double BALL_RADIUS = 12;
    static constexpr double EYE_RADIUS = 4;
    static constexpr double OPEN_ANGLE = PI / 8;
    static constexpr double BILL_DROOP = PI / 12;

    Ref<DuckBill> addBill(const BezierPath& billPath, const BezierPath& sidePath, DuckBill::Colors colors,
                          int zDir);

    double _scl = 1;
    Ref<ThreeDeeCircle> _ball;
    std::array<Ref<ThreeDeeDisc>, 2> _eyes;
    Ref<DuckBill> _upperBill;
    Ref<DuckBill> _lowerBill;
    double _upperAngle = 0;
    double _lowerAngle = 0;
    bool _billOpen = false;
};

} // namespace quillory::letter_q
