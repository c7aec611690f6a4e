#pragma once

#include "display/shape.h"
#include "motion/springs/simple_angle_oscillator.h"
#include "threedee/three_dee_part.h"
#include "timing/bounce_counter.h"
#include "touch/touch_handler.h"

namespace quillory {
class Palette;
}

namespace quillory::letter_n {

/// The bow tie on the neck: a knot between two wings that flap as the neck carries it across the screen. It
/// grows in with the neck and swells while pressed.
class BowTie : public ThreeDeePart {
public:
    /// `onPress` hears true when the tie is pressed and false when it is let go.
    BowTie(const Ref<ThreeDeePoint>& anchor, const Palette& palette, Invoker<void(bool)> onPress);

    bool hitTestPoint(double x, double y, bool shapeFlag = false) const override;
    void forceFlap(double vel) { _flapOscillator.addVel(vel); }
    void setTouchActive(bool active) { _touchHandler->setActive(active); }
    void setGrowth(double growth) { _growProg = growth; }

    void step(const ThreeDeeTransform& transform);
    void customRender(const ThreeDeeTransform& transform) override;

    static double hitRadius();

private:
    void onTouch(const Ref<TouchTracker>& tracker);
    void onRelease(const Ref<TouchTracker>& tracker);
    void renderWing(int side, const ThreeDeeTransform& transform);

    ThreeDeePointList _knotPoints;
    Ref<Shape> _knot = make<Shape>();
    std::array<Ref<ThreeDeePoint>, 2> _wingAnchors;
    std::array<ThreeDeePointList, 2> _wingPointArrays;
    std::array<Ref<Shape>, 2> _wings{make<Shape>(), make<Shape>()};
    IntArray _circleIndices;
    int _knotColor = 0;
    int _wingColor = 0;
    SimpleAngleOscillator _flapOscillator{0, 0, 0.075, 0.92};
    Point2d _flapPositionTracker = UNSET_POINT;
    Ref<ThreeDeePoint> _flapTrackNormal;
    Ref<TouchHandler> _touchHandler;
    BounceCounter _touchCounter{0.1, 0.9};
    double _growProg = 0;
    double _swellBoost = 0;
    Invoker<void(bool)> _onPressCallback;
};

} // namespace quillory::letter_n
