#pragma once

#include "letters/framework/letter_module.h"
#include "letters/j/arm/arm_handler_jiggle.h"
#include "letters/j/jellyfish/jellyfish_phase.h"
#include "letters/j/juggle/juggle_phase.h"

namespace quillory::letter_j {

/// The J turns to jelly and jiggles. Tugged enough, it becomes a juggler's arm; a second arm joins it, and
/// they juggle three balls until one is touched. The balls fall away, and drift back as jellyfish.
class LetterJ : public LetterModule {
public:
    void initBehaviors() override;
    bool stepModuleComplete() override;

private:
    static constexpr double JUGGLE_SCALE = 1.25;
    static constexpr double ARM_THICKNESS = 70;
    static constexpr double HAND_EXTENT = 14;
    static constexpr double SHOULDER_WIDTH = 500;

    // Where the right shoulder stands.
    static constexpr Point3d JIGGLE_POS{0, 0, 0};
    static constexpr Point3d ENTRY_POS{200, 80, 300};
    static constexpr Point3d JUGGLE_POS{300, 100, 200};

    /// One of the juggler's arms, as something to touch and to send away.
    struct JugglingArm {
        Ref<TouchHandler> touchHandler;
        ProgCounter withdrawal;
    };

    void initPhases() override;
    void step() override;
    bool checkPhaseAdvance(std::string_view phase, int age) override;
    LabelCondition getLabelCondition(std::string_view key, bool activated) override;
    void onLetterPress(const Ref<TouchTracker>&) override;
    bool isLetterTouchSticky() const override { return true; }

    // The jelly.
    void buildPalettes();
    void buildArms();
    double armShadeFunc(double x) const;
    void onJiggleIntroStep(double prog);
    void onJiggleBegin();
    void onJiggleStep();
    void onJiggleOutroStep(double prog);
    void onJiggleWaitStep();
    void drawJiggleLetter(double shadeAmount);
    bool hasJiggledEnough(int age) const;

    // The juggler.
    void buildJuggler();
    void onFirstBallBegin();
    void stepJuggler() { _jugglePhase->step(_finalViewTransform); }
    void onLeftArmIntroBegin();
    void onLeftArmIntroStep(double prog);
    void onLeftArmIntroEnd();
    void onJuggleBegin();
    void onJuggleStep();
    void onJuggleEnd();
    void onArmHandlerTouch();
    void onJuggleWithdrawalBegin();
    void onJuggleWithdrawalStep();
    bool hasWithdrawn() const;

    // The jellyfish.
    void buildJellyfish();
    void onJellyFishIntroBegin();
    void onJellyFishIntroStep(double prog);
    void stepJellyfish(double presence);

    Ref<ThreeDeePoint> _systemRegPoint = make<ThreeDeePoint>(_contentAnchorPoint); ///< The right shoulder.
    Ref<ArmHandlerJiggle> _jiggleLetter;
    Ref<ArmHandlerIntro> _leftArmIntro;
    Ref<JugglePhase> _jugglePhase;
    Array<JugglingArm> _jugglingArms;
    Ref<JellyfishPhase> _jellyfishPhase;

    Ref<PaletteBlended> _blendedPalette; ///< From the letter's colours to the right arm's.
    Ref<PaletteBlended> _tintedPalette;  ///< The same, paler, for the left arm.
    FloatPair _shadeTravel;
    double _shadeOffset = 0; ///< The x from which on an arm is lost in the background.
    ArmShade _armShade = bind(&LetterJ::armShadeFunc);
};

} // namespace quillory::letter_j
