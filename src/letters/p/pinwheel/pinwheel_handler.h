/*
 * Keeps the state that a pinwheel's motion and drawing share. The owner sets the spread and curl,
 * calls step to move the wheel and customRender to place and draw it; the hub's hit test and the
 * pole's tip then read what the last render stored. Popping goes one way, as no method clears its
 * flag, and from then on the blade angles come from the anchor handlers instead of _spin.
 */
#pragma once

#include "geometry/bezier/bezier_point_batch.h"
#include "geometry/morph/bezier_sequence.h"
#include "geometry/pairs.h"
#include "letters/p/pinwheel/pinwheel_blade.h"
#include "motion/chains/in_kin_chain.h"
#include "motion/springs/periodic_oscillators.h"
#include "motion/springs/simple_angle_oscillator.h"
#include "threedee/solids/three_dee_cylinder.h"
#include "threedee/three_dee_part.h"
#include "timing/prog_counter.h"
#include "touch/touch_handler.h"

namespace quillory {
class CoordTranslator3DRoteZPlane;
class Palette;
} // namespace quillory

namespace quillory::letter_p {

/// Five blades cut from the P spread round a hub on a long stem, curl, and turn in a wandering breeze or
/// after a finger moved round the hub. A touch on the hub pops them off: they tumble away, the hub drops, and
/// the stem springs straight up into a pole.
class PinWheelHandler : public ThreeDeePart {
public:
    static constexpr double OFFSET_X = 24;
    static constexpr int NUM_BLADES = 5;

    // The palettes are read only in the constructor and no reference to them is kept, so they need
    // to live no longer than that call.
    struct Colors {
        const Palette& paper;
        const Palette& pinwheel;
    };

    PinWheelHandler(const Ref<ThreeDeePoint>& anchor, const BezierGroup& letter, Colors colors,
                    double stemRadius, Invoker<void()> onHubTouch);

    void setSpread(double prog) { _spreadProg = prog; }
    // Both setters write _formProg and rebuild the outlines, so the later call wins. Curling is
    // eased on the way in, while uncurling passes 1 - prog straight through.
    void setCurlProg(double prog);
    void setUncurlProg(double prog);
    void setTouchActive(bool active);
    bool isBeingDragged() const { return _bladeTouchHandler->isEngaged(); }
    void popOffBlades();
    void setFadeOut(double fade);
    /// Where the top of the stem shows, in this part's space, and which way it points there.
    PointAnglePair getPoleTipCoords();

    void step();
    void customRender(const ThreeDeeTransform& transform) override;

    double getRotationForIndex(int index) const;
    const PinWheelAnchorHandler& getBladeHandler(int index) const { return _bladeAnchorHandlers[index]; }
    const PinwheelBlade& getBlade(int index) const { return _blades[index]; }
    bool bladesPopping() const { return _bladesPopping; }
    double spin() const { return _spin; }
    double spinVel() const { return _spinVel; }
    double formProg() const { return _formProg; }
    Point2d stemEndGlobalCoords() const { return _stemEndGlobalCoords; }
    // All blades share these points, so after a render they hold the projection of the last blade
    // drawn.
    const Array<ThreeDeePointList>& outlines() const { return _allPointSets; }
    const ThreeDeePointList& shadowPoints() const { return _shadowPoints; }
    const ThreeDeePointList& patchPoints() const { return _patchPoints; }
    InKinChain& stem() { return *_stemModel; }

private:
    void buildStem();
    void buildBladeOutline(const BezierGroup& letter);
    void buildTouches();
    void updateCurl();
    void updateOutlineFromSpine(const Array<PointPair>& pairs, ThreeDeePointList& outline, double curl);
    void spinWithFingerOrBreeze();
    void tickTenthsOfATurn();
    void dropHub();
    void configTransformForIndex(const ThreeDeeTransform& view, ThreeDeeTransform& out, int index) const;
    void renderStem();
    void renderHub(const ThreeDeeTransform& transform);
    void renderBlades();
    Point2d getPoleCoords(int index);

    void onTouch(const Ref<TouchTracker>& tracker);
    bool hitTestHub(double x, double y, bool shapeFlag) const;
    /// The hub answers only its first touch.
    void onHubTouch(const Ref<TouchTracker>&);

    Array<PinwheelBlade> _blades;
    Array<PinWheelAnchorHandler> _bladeAnchorHandlers;
    // In radians and never wrapped, so the tick index keeps climbing or falling past a full turn.
    double _spin = PI;
    double _spinVel = 0;
    Array<Array<PointPair>> _shapePointSets;
    // The four point lists refer to the same points: projecting _allPoints also updates the
    // outlines, the patch and the shadow.
    Array<ThreeDeePointList> _allPointSets;
    ThreeDeePointList _allPoints;
    Ref<BezierPathBlended> _spineBlender;
    double _initW = 0;
    double _maxW = 1;
    Ref<Shape> _frontShape = make<Shape>();
    Ref<Shape> _backShape = make<Shape>();
    Ref<Shape> _patchShape = make<Shape>();
    ThreeDeePointList _patchPoints;
    ThreeDeePointList _shadowPoints;
    double _formProg = 0;
    double _spreadProg = 0;
    // Parent of the outline points; renderBlades hangs it on one blade's anchor after another.
    Ref<ThreeDeePoint> _axlePoint;
    bool _bladesPopping = false;
    ProgCounter _popShadowFadeCounter{5};

    Ref<TouchHandler> _bladeTouchHandler;
    Ref<TouchHandler> _hubTouchHandler;
    Ref<CoordTranslator3DRoteZPlane> _touchTranslator;
    double _initTouchAngleDiff = 0;
    Invoker<void()> _onHubTouchCallback;

    Ref<ThreeDeePoint> _swivelPoint;
    Ref<InKinChain> _stemModel;
    Ref<ThreeDeePoint> _stemEndPoint;
    Point2d _stemEndGlobalCoords{};
    Ref<Shape> _stemLayer = make<Shape>();
    double _stemTilt = 0;
    SimpleAngleOscillator _leftRightWobble{0, 0, 0.05, 0.95};
    // The view with the sideways wobble added. customRender stores it, and getPoleTipCoords places
    // its samples with it, so a render must come first.
    ThreeDeeTransform _roteTrans;
    // Holds 100 samples; getPoleTipCoords takes index 99 as the tip, so the two must change
    // together.
    BezierPointBatch _stemPointBatch{100, true};
    double _stemR = 0;
    int _stemColor = 0;
    Ref<ThreeDeeCylinder> _hub;
    Point3d _hubVel{};
    // Measured from the part's anchor, which becomes the hub's parent when the blades pop.
    Point3d _hubPopPos{};
    ThreeDeeTransform _hubTransform;
    Ref<ThreeDeePoint> _scratchPoint = make<ThreeDeePoint>();

    WanderingOscillator _breezeOscillatorA{0.003, 0.5, 1};
    WanderingOscillator _breezeOscillatorB{0.0007, 0, 1};
    int _lastSpinTickIndex = 0;
};

} // namespace quillory::letter_p
