#pragma once

#include "threedee/forms/three_dee_disc_linear_stack.h"
#include "threedee/solids/three_dee_cylinder.h"

#include <optional>

namespace quillory {
class BezierPath;
class Palette;
} // namespace quillory

namespace quillory::letter_y {

class YoYoModel;

/// Where the string's shade changes, as shares of its length from the letter: the dark piece where it leaves
/// the letter ends at the first, the dark piece under the yo-yo's face begins at the second.
struct StringShades {
    double darkEnd = 0;
    double faceStart = 0;
};

/// For a yo-yo this far from where its string leaves the letter; none for a string of no length. Held close
/// under the letter, the shades shrink away rather than overshoot the yo-yo or run backward.
std::optional<StringShades> getStringShades(Point2d fromBase, double radius, double scale);

/// Five dots in a ring about the axle, on the outer face of one half.
class YoYoDecorations : public ThreeDeePart {
public:
    YoYoDecorations(const Ref<ThreeDeePoint>& anchor, const BezierPath& profile, int color);
    void customRender(const ThreeDeeTransform& transform) override;

private:
    static constexpr int NUM_DOTS = 5;
    static constexpr double RING_RADIUS = 8;
    static constexpr double DOT_RADIUS = 5;

    Array<Ref<ThreeDeeDisc>> _dots;
};

/// One half of the yo-yo, turned from its profile: a stack of discs out to the rim.
class YoYoRenderHalf : public ThreeDeeDiscLinearStack {
public:
    static constexpr int NUM_DISCS = 12;

    YoYoRenderHalf(const Ref<ThreeDeePoint>& anchor, const BezierPath& profile, int innerColor,
                   int outerColor, int decorationColor);
    const Ref<ThreeDeePoint>& getDepthPoint() const { return getDisc(0)->anchorPoint; }

    /// The dots turn with the spin, and show only on the face that looks at the eye.
    void customRenderWithSpin(const ThreeDeeTransform& transform, double spin);

private:
    Ref<YoYoDecorations> _decorations;
};

/// The yo-yo as its model has it, and its string from the letter: dark where it leaves the letter and where
/// it runs under the yo-yo's face, light between. It grows in from nothing.
class YoYoRender : public ThreeDeePart {
public:
    YoYoRender(const Ref<ThreeDeePoint>& anchor, const YoYoModel& model, double sizeFactor,
               double stringThickness, const Palette& palette);

    void setScale(double scale);
    void customRender(const ThreeDeeTransform& transform) override;

    /// Where its centre was on the stage at the last render.
    Point2d getScreenCoords() const { return _screenCoords; }

private:
    static constexpr double AXLE_RADIUS = 10;

    void renderString();
    ThreeDeeTransform turnToModel(const ThreeDeeTransform& view) const;

    const YoYoModel& _model;
    Ref<ThreeDeePoint> _basePoint = make<ThreeDeePoint>(anchorPoint);
    Ref<ThreeDeePoint> _stringAnchor = make<ThreeDeePoint>(anchorPoint);
    Ref<Shape> _stringShape = make<Shape>();
    Array<Ref<YoYoRenderHalf>> _halves;
    Ref<ThreeDeeCylinder> _axle;
    double _stringThickness = 0;
    double _scl = 0;
    double _rad = 0;
    int _colorLight = 0;
    int _colorDark = 0;
    Point2d _screenCoords;
};

} // namespace quillory::letter_y
