#pragma once

#include "threedee/scenery/ground_pebbles.h"
#include "threedee/three_dee_element.h"
#include "threedee/three_dee_part.h"

namespace quillory {
class BezierGroup;
class Palette;
} // namespace quillory

namespace quillory::letter_y {

/// The glass of the mirror in a frame that gains its depth as the mirror swings round. What is seen in the
/// mirror goes into `innerContainer`, which only shows through the glass.
class MirrorFrame : public ThreeDeePart {
public:
    explicit MirrorFrame(const Ref<ThreeDeePoint>& anchor);

    void setThicknessProg(double prog);
    void updateColors(int outerColor, const Palette& palette);
    void setRimColor(int color) { _rimColor = color; }
    /// The glass's shine, from gone (0) to full (1).
    void setShineProg(double prog) { _shineShape->setAlpha(SHINE_ALPHA * prog); }
    const Ref<DepthContainer>& innerContainer() const { return _innerContainer; }
    void customRender(const ThreeDeeTransform& transform) override;

private:
    static constexpr double RIM_DEPTH = 35;
    static constexpr double OUTER_RIM_SCALE = 1.1;
    static constexpr double OUTER_RIM_DROP = 10;

    static constexpr double SHINE_ALPHA = 0.35;

    void drawBlocker();
    void buildShine();

    ThreeDeePointList _edgePoints;
    ThreeDeePointList _frontRimPoints;
    ThreeDeePointList _frontOuterRimPoints;
    Array<ThreeDeePointList> _shinePoints;
    Ref<Shape> _rimShape = addFgClip(make<Shape>());
    Ref<DepthContainer> _innerShell = addFgClip(make<DepthContainer>());
    Ref<Shape> _shineShape = addFgClip(make<Shape>());
    Ref<Shape> _blockerShape = addFgClip(make<Shape>());
    Ref<Shape> _innerShape = _innerShell->addFgClip(make<Shape>());
    Ref<DepthContainer> _innerContainer = _innerShell->addFgClip(make<DepthContainer>());
    Ref<Shape> _innerContainerMask = _innerShell->addFgClip(make<Shape>());
    int _bgColor = 0;
    int _rimColor = 0;
    int _outerBgColor = 0;
};

/// A flat shadow on the ground under the letter in the mirror, as wide as the letter and as deep as it is
/// thick.
class MirrorShadow : public ThreeDeeElement {
public:
    explicit MirrorShadow(const Ref<ThreeDeePoint>& anchor);
    void updateSize(double xMin, double xMax, double depth);
    void setColor(int color) { _shadowColor = color; }
    void customRender(const ThreeDeeTransform& transform) override;

private:
    ThreeDeePointList _cornerPoints;
    int _shadowColor = 0;
};

/// Pebbles strewn on the ground about an anchor, laid out by a placement drawing.
class YesterdayPebbles : public ThreeDeePart {
public:
    /// The factor spreads them out in depth.
    explicit YesterdayPebbles(const Ref<ThreeDeePoint>& anchor, double depthFactor = 1);
    void setColors(int pebbleColor, int shadowColor);
    void customRender(const ThreeDeeTransform& transform) override;

private:
    static constexpr double SIZE_PER_WIDTH = 0.06;

    Array<Ref<ThreeDeePebble>> _pebbles;
};

/// Clouds that drift a little to and fro in the mirror's sky. They are drawn flat, at their anchor.
class YesterdayClouds : public ThreeDeeElement {
public:
    explicit YesterdayClouds(const Ref<ThreeDeePoint>& anchor);
    void step() { _osc += DRIFT_RATE; }

    /// Draws them again, which happens only here.
    void setColor(int color);
    void customRender(const ThreeDeeTransform& transform) override;

private:
    static constexpr double DRIFT_RATE = 0.005;
    static constexpr double DRIFT = 5;

    Ref<BezierGroup> _forms;
    double _osc = 0;
};

} // namespace quillory::letter_y
