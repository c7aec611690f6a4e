#pragma once

#include "letters/i/iceberg/bob_model.h"
#include "motion/springs/simple_oscillator.h"
#include "threedee/three_dee_part.h"
#include "timing/prog_counter.h"
#include "touch/touch_handler.h"

#include <array>

namespace quillory {
class BezierGroup;
class ThreeDeeSleeveBisected;
} // namespace quillory

namespace quillory::letter_i {

/// The I as an iceberg: a four-sided column that swells into crags, bobs in the water and can be dragged.
///
/// A profile is a group of two graphs along the column: "yPath" of half its depth and "zPath" of half its
/// width, both negative.
class Iceberg : public ThreeDeePart {
public:
    /// The iceberg's profile comes drawn from the top down, and is turned round in place.
    Iceberg(const Ref<ThreeDeePoint>& anchor, Ref<BezierGroup> icebergProfile, Ref<BezierGroup> letterProfile,
            double height, Invoker<void()> onRelease);

    void setTouchActive(bool active) { _touchHandler->setActive(active); }
    /// Under water, both colours go `fade` of the way to the water's.
    void setColors(int face, int side, int water, double fade);
    void setWaterLevel(double level) { _waterLevel = level; }
    /// At 1 it bobs freely, and at 0 it stands still and upright.
    void setStiffness(double flexibility) { _flexibility = flexibility; }

    void step();
    void customRender(const ThreeDeeTransform& view) override;
    /// Places the column's axis and its top, without drawing.
    void updateSpine(const ThreeDeeTransform& view);
    /// Adds the rocking, and then stands the x axis upright.
    void modifyTransformForSurface(ThreeDeeTransform& transform) const;

    /// The middle of the flat top, and how that is turned: x is up.
    const Ref<ThreeDeePoint>& surfaceAnchor() const { return _surfaceAnchor; }
    const ThreeDeeTransform& surfaceTransform() const { return _surfaceTransform; }
    /// 1 while the top faces the viewer.
    int getSurfaceFacing() const;

private:
    /// Where the finger took hold, and what a sideways pull does from there.
    struct Grip {
        double x = 0;
        double bobPos = 0;
        double leverage = 0; ///< 0 at the middle, which only spins, to 1 at the ends, which only lean.
        int side = 1;        ///< 1 above the middle, -1 below.
    };
    using Motion = std::array<double, 4>;

    void updateTransformation(double frac);
    Point2d getRelTouchCoords(const TouchTracker& tracker) const;
    void beginTouch(const Ref<TouchTracker>& tracker);
    void followFinger();
    void floatFreely();
    Motion getMotion() const;
    void soundMovementSince(const Motion& before);

    Ref<BezierGroup> _icebergGroup;
    Ref<BezierGroup> _iGroup;
    Ref<BezierGroup> _blendedGroup;
    Ref<ThreeDeePoint> _zoomAnchor = make<ThreeDeePoint>(anchorPoint);
    Ref<ThreeDeePoint> _bobPt = make<ThreeDeePoint>(_zoomAnchor);
    Ref<ThreeDeePoint> _surfaceAnchor;
    ThreeDeeTransform _surfaceTransform;
    Ref<ThreeDeeSleeveBisected> _sleeve;

    BobModel _bobModel;
    SimpleOscillator _bobTilt{SpringTuning{.k = 0.01, .drag = 0.98}};
    SimpleOscillator _bobTwist{SpringTuning{.k = 0.005, .drag = 0.97}};
    SimpleOscillator _bobSpin{SpringTuning{.k = 0.005, .drag = 0.97}};
    ProgCounter _transformCounter{90};
    ProgCounter _dropTwistCounter{10};
    double _waterLevel = 0;
    double _flexibility = 1;

    Ref<TouchHandler> _touchHandler;
    Invoker<void()> _onRelease;
    Grip _grip;
    int _rollChannel = 0;
    bool _firstSplashFired = false;
};

} // namespace quillory::letter_i
