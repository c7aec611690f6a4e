#pragma once

#include "display/depth_container.h"
#include "geometry/pairs.h"
#include "letters/p/parade/parade_decoration.h"
#include "motion/springs/simple_angle_oscillator.h"
#include "threedee/forms/three_dee_circle.h"
#include "threedee/solids/three_dee_cylinder.h"
#include "timing/prog_counter.h"

namespace quillory {
class BezierPath;
}

namespace quillory::letter_p {

/// A baton with a ball at each end, swung back and forth beside the stem along a drawn path. Held, the
/// marcher speeds it up and twirls it; let go, it swings back to following the path.
class Baton : public ParadeDecoration {
public:
    static constexpr double SPEED_UP_LENGTH = 30;

    void onTouch(Point2d) override { _isTwirling = true; }
    void onRelease() override { _isTwirling = false; }
    void step(double pan) override;
    void updateRender() override;

    bool isTwirling() const { return _isTwirling; }
    double speedUp() const { return _motionAccelCounter.getProg(); }
    double angle() const { return _angOscillator.getPos(); }

private:
    void configForms(ParadeMember& member, double scale, const Palette& palette) override;
    PointAnglePair pointOnPath() const;

    Ref<DepthContainer> _depthContainer = make<DepthContainer>();
    Ref<ThreeDeePoint> _anchorPoint;
    Ref<ThreeDeePoint> _swivelPoint;
    Ref<ThreeDeeCylinder> _rod;
    std::array<Ref<ThreeDeeCircle>, 2> _bulbs;
    Ref<BezierPath> _motionPath;
    double _motionProg = 0;
    bool _isTwirling = false;
    SimpleAngleOscillator _angOscillator{0, 0, 0.2, 0.8};
    ProgCounter _motionAccelCounter{SPEED_UP_LENGTH};
    double _scl2 = 0;
};

} // namespace quillory::letter_p
