#pragma once

#include "display/shape.h"
#include "display/sprite.h"
#include "geometry/morph/shape_matrix.h"
#include "letters/p/parade/parade_decoration.h"
#include "motion/springs/simple_oscillator.h"

namespace quillory::letter_p {

/// One floppy arm of the jester's cap with a bell at its tip. The bell hangs on a spring and lags when the
/// marcher moves, and the arm bends toward the lag by blending four drawn poses.
class JesterCapArm : public Sprite {
public:
    static constexpr int BELL_INDEX = 2;
    static constexpr double MAX_LAG = 70;

    struct Colors {
        int light = 0;
        int dark = 0;
        int bell = 0;
    };

    JesterCapArm(DisplayObject& reference, Ref<BezierPathMatrix> fore, Ref<BezierPathMatrix> aft,
                 double bellRadius, Colors colors);

    /// (dx, dy) pushes the tip against the drag.
    void step(Point2d push);
    void updateRender(Graphics& bells, Graphics& fronts);

    Point2d blend() const { return {_ix, _iy}; }
    Point2d lag() const { return _tracker.getPos() - _currPos; }

private:
    DisplayObject& _reference;
    Ref<BezierPathMatrix> _forePath;
    Ref<BezierPathMatrix> _aftPath;
    double _bellRad = 0;
    Colors _colors;
    SimpleSpringTracker2d _tracker{{}, {}, 0.0075, 0.95};
    Point2d _motionPoint{};
    Point2d _currPos = UNSET_POINT;
    double _ix = 0.5;
    double _iy = 0.5;
};

/// A jester's cap on the top of the stem: a band and five floppy arms in two colours, each with a bell.
class JesterCap : public ParadeDecoration {
public:
    static constexpr std::array<int, 5> STACK_SEQ{0, 4, 1, 3, 2};

    void step(double pan) override;
    void updateRender() override;

    const JesterCapArm& arm(int index) const { return *_arms[index]; }

private:
    void configForms(ParadeMember& member, double scale, const Palette& palette) override;

    std::array<Ref<JesterCapArm>, 5> _arms;
    Ref<Shape> _band = make<Shape>();
    Ref<Shape> _foreShape = make<Shape>();
    Ref<Shape> _bellClip = make<Shape>();
    PointAnglePair _attachPt;
    SimpleOscillator2d* _motionOscillator = nullptr;
};

} // namespace quillory::letter_p
