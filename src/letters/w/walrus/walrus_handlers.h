#pragma once

#include "letters/framework/letter/display_letter_section.h"
#include "letters/w/walrus/walrus_flipper.h"
#include "letters/w/walrus/walrus_head.h"
#include "motion/springs/simple_angle_oscillator.h"
#include "sound/fired_sounds.h"
#include "timing/prog_counter.h"
#include "touch/touch_handler.h"

namespace quillory::letter_w {

/// A part of the walrus that the wagon's fingers can touch: it notices a finger that newly lands on it.
class WalrusPartHandler : public ThreeDeePart {
public:
    using ThreeDeePart::ThreeDeePart;

    /// Compares the fingers with the last check, and answers a newly touching one.
    void checkTouch(const Array<Ref<TouchTracker>>& trackers);
    bool isTouched() const { return _isTouched; }

    /// What counts as touching the part. Made once, so that asking allocates nothing.
    const Array<Ref<DisplayObject>>& getHitForms() const { return _hitForms; }

protected:
    Array<Ref<DisplayObject>> _hitForms;

    virtual void onNewTouch() {}

private:
    bool _isTouched = false;
};

/// The head, which comes out of the top of the left stroke, swings with the wagon, and roars when touched.
class WalrusHeadHandler : public WalrusPartHandler {
public:
    static constexpr double EMERGE_Z = -30;
    static constexpr double RETRACT_X = 105;
    static constexpr double RETRACT_Z = -330;
    static constexpr double SWING_FACTOR = 0.001;

    WalrusHeadHandler(const Ref<ThreeDeePoint>& anchor, Ref<DisplayLetterSection> section,
                      const Palette& palette);

    void setIntroProg(double prog);
    void setRetract(double x, double z);
    /// Reads the top of the left stroke from the letter's current outline.
    void onFormUpdate();
    void step(const PointAnglePair& letterPosAng);
    void customRender(const ThreeDeeTransform& transform) override;

    bool hasBeenTouched() const { return _hasBeenTouched; }
    bool isRoaring() const { return _roaring; }
    const Ref<DepthContainer>& getOuterShell() const { return outerShell; }
    const Ref<WalrusHeadForm>& getForm() const { return headForm; }

protected:
    void onNewTouch() override;

private:
    Ref<DisplayLetterSection> _guideSection;
    Ref<DepthContainer> outerShell = make<DepthContainer>();
    Ref<WalrusHeadForm> headForm;
    PointAnglePair _posAng;
    double _retractZ = 0;
    double _retractX = 0;
    bool _updateScl = false;
    double _scl = 1;
    Point2d letterEdgeCoords;
    double _neckRote = 0;
    SimpleAngleOscillator headMotionTracker{0, 0, 0.05, 0.9};
    Point2d headCoords;
    double _introProg = 0;
    bool _roaring = false;
    SoundHandle _roarSound;
    bool _hasBeenTouched = false;
};

/// The two flippers, which come out of the top of the right stroke, sway, and clap while touched.
class WalrusTailHandler : public WalrusPartHandler {
public:
    static constexpr double FLIPPER_SPREAD = 0.15;
    static constexpr double CLAP_NARROWING = 0.6;
    static constexpr double REST_LEAN = -PI / 32;
    static constexpr double SWING_FACTOR = 0.00025;
    static constexpr double CLAP_LENGTH = 20;

    WalrusTailHandler(const Ref<ThreeDeePoint>& anchor, Ref<DisplayLetterSection> section, double thickness,
                      const Palette& palette);

    void setIntroProg(double prog);
    /// Reads the top of the right stroke, heights measured from `baseHeight`.
    void onFormUpdate(double baseHeight);
    void step(const PointAnglePair& letterPosAng);
    void customRender(const ThreeDeeTransform& transform) override;

    bool hasBeenTouched() const { return _hasBeenTouched; }
    bool isFlapping() const { return _flapping; }
    const std::array<Ref<WalrusFlipper>, 2>& getFlippers() const { return _flippers; }

protected:
    void onNewTouch() override;

private:
    void stepClap();

    std::array<Ref<WalrusFlipper>, 2> _flippers; ///< The rear one, then the front one.
    Ref<DisplayLetterSection> _guideSection;
    Point2d anchorCoords;
    double _ang = 0;
    Point2d flipperInset;
    double _flipperOffsetAng = 0;
    SimpleAngleOscillator motionTracker{0, 0, 0.05, 0.9};
    double _introProg = 0;
    bool _flapping = false;
    ProgCounter _flapCounter{CLAP_LENGTH};
    double _flapOsc = 0;
    double _flipperY = 0;
    bool _hasBeenTouched = false;
};

} // namespace quillory::letter_w
