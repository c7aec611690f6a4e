#pragma once

#include "letters/z/zebra/zebra_head_motion.h"
#include "letters/z/zebra/zebra_wake.h"
#include "letters/z/zipper/zee_unit.h"
#include "motion/chains/in_kin_chain.h"
#include "motion/springs/simple_angle_oscillator.h"
#include "threedee/three_dee_transform.h"
#include "timing/prog_counter.h"

namespace quillory {
class BezierGroup;
class BezierGroupBlended;
class BezierGroupSequence;
class Palette;
} // namespace quillory

namespace quillory::letter_z {

class MouthOpenFormHandler;
class ZebraDecorations;
class ZebraRender;
class ZeeModelZebra;

/// The innermost Z: a striped Z while it waits, which grows into a sleeping zebra once it is the outer one.
/// Dragging bends its neck and tilts and twists its head; tugging an ear wakes it, and its mouth chatters;
/// then its eye opens, and touching the eye is handed to the scene.
class ZeeUnitZebra : public ZeeUnitLetter {
public:
    static constexpr double NECK_LENGTH = 350;
    static constexpr double HEAD_LENGTH = 140;
    static constexpr double EYE_OPEN_LENGTH = 30;
    static constexpr double MAX_TWIST = HeadTwistProfile::MAX_TWIST;

    /// `index` is its place in the stack, which names its first touch as the zipper Zs' are named.
    ZeeUnitZebra(const Ref<ThreeDeePoint>& anchor, double thickness, const PointSet& staticShape,
                 Ref<Palette> palette, TouchHandler::Callback onEyeTouch, int index);
    ~ZeeUnitZebra() override;

    /// A drawing of the family, in whole stripes, its shared middle line split into the two lips.
    static Ref<BezierGroup> prepPath(std::string_view name);

    void setShadowTint(double tint) override;
    void addNestedMidLayers(DepthContainer& container) override;
    void addNestedForeLayers(DepthContainer& container) override;
    void setActiveMode() override;
    void stepActive() override;
    void renderStatic(const ThreeDeeTransform& transform) override;
    void renderActive(const ThreeDeeTransform& transform) override;
    /// Waiting or active, the zebra is touched where its body shows.
    bool customHitTest(double x, double y, bool shapeFlag) const override;

    /// From the Z (0) to the zebra (1); applied on the next step.
    void setInflate(double inflation);
    void setTouchActive(bool on);
    void setEyeTouchActive(bool on);
    void setMouthTouchActive();
    void activateEye();
    bool isAwake() const { return _wake.isAwake(); }
    void wakeUp(bool push);
    void setAwake();
    /// 1 moves freely, 0 holds the zebra still for the close-up of its eye.
    void throttleMotion(double throttle) { _zoomThrottle = throttle; }
    void pruneOutOffscreenSides(const DisplayObject& container);
    Ref<PointSet> getTopStripePoints(int stripe, int count, const CurveHandler* curve) const;

    int earIsTuggedEnoughCount() const { return _earTugs.count(); }
    bool mouthHasChatteredSinceTouch() const { return _wake.mouthHasChatteredSinceTouch(); }
    bool mouthIsOpen() const { return _openProg > 0.505; }
    double getHeadTwist() const { return _twist.getHeadTwist(); }
    const HeadTwistProfile& twistProfile() const { return _twist; }
    ZebraDecorations& getDecorations() const { return *_decoration; }
    const ZebraRender& render() const { return *_render; }
    const ZeeModelZebra& model() const { return *_model; }
    const InKinChain& chain() const { return *_inkinChain; }
    const TouchHandler& bodyTouch() const { return *_touchHandler; }
    double tiltProg() const { return _tiltProg; }
    double inflation() const { return _inflateProg; }

private:
    void onPress(const Ref<TouchTracker>& tracker);
    void onRelease(const Ref<TouchTracker>& tracker);
    double getDragDistX(Point2d point);
    void setOpenProg(double opening);
    void reshape();
    Ref<DepthContainer> insertDecorationLayer(const Array<Ref<class ZebraPart>>& parts);
    void dragHead();
    void openEye();
    void swellAndShowTeeth(const MouthMotion& mouth);
    void tiltHead(double opening);
    void swayWithEars();
    double twitchEarsWhenIdle();

    Ref<ZeeModelZebra> _model;
    Ref<ZebraRender> _render;
    Ref<ZebraDecorations> _decoration;
    Ref<DepthContainer> _decorationLayerBack, _decorationLayerMid, _decorationLayerFore;
    Ref<BezierGroupSequence> _tiltGroup;
    Ref<BezierGroupBlended> _finalFormGroup;
    Ref<MouthOpenFormHandler> mouthOpenFormHandler;
    HeadTwistProfile _twist;
    int _maxMouthIndex = 0;
    double _inflateProg = 0;
    bool _isInflating = false;
    double _openProg = 0;
    double _tiltProg = 0.5;
    SimpleAngleOscillator _headTwistOscillator{0.5, 0, 0.05, 0.95, 0.5};
    Ref<TouchHandler> _touchHandler;
    ThreeDeeTransform _tiltTrans;
    Ref<InKinChain> _inkinChain = make<InKinChain>(0, 0);
    double _neckTouchIndex = 0;
    bool _draggingNose = false;
    double _initDragDistX = 0;
    ZebraWake _wake;
    double _teethRevealProg = 0;
    double _zoomThrottle = 1;
    CounterWithVariation _earTwitchDelay{120, 300};
    EarTugCounter _earTugs;
    bool _eyeActive = false;
    ProgCounter _eyeActiveCounter{EYE_OPEN_LENGTH};
    bool _layersAdded = false;
};

} // namespace quillory::letter_z
