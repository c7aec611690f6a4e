// The juggler: his second arm, the three balls, and his withdrawal.
#include "letters/j/letter_j.h"

#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

namespace quillory::letter_j {
namespace {

constexpr int RIGHT_ARM = JugglePhase::RIGHT_ARM;
constexpr int LEFT_ARM = JugglePhase::LEFT_ARM;
// The fraction of the way from the right arm's colours to the background's.
constexpr double LEFT_ARM_TINT = 0.3;

// An age in the "leftArmIntro" phase, which lasts 80. It must stay below that, or the ball would
// not be added. The left hand joins at the end of the phase, so this ball is dropped before the
// hand is there.
constexpr int SECOND_BALL_AGE = 50;
// An age in the "juggle" phase, counted afresh from its start.
constexpr int THIRD_BALL_AGE = 20;
constexpr double VIEW_SHIFT_LENGTH = 240;
constexpr double WITHDRAW_LENGTH = 90;

} // namespace

void LetterJ::buildJuggler() {
    _jugglePhase = make<JugglePhase>(_systemRegPoint, _defaultContent,
                                     JugglePhase::Setup{.scale = JUGGLE_SCALE,
                                                        .bgColor = _bgColor,
                                                        .ballPalette = getPalette("jellyball"),
                                                        .handPath = getBezierPath("J_hands"),
                                                        .armThickness = ARM_THICKNESS,
                                                        .handExtent = HAND_EXTENT});
    _jugglePhase->setRetossingOffscreenBalls(true);
    _jugglePhase->addRightHand();
    // The right hand has to be there before its offset can be read. The act is shifted so that the
    // left shoulder comes to lie SHOULDER_WIDTH along y from _systemRegPoint: an arm offset of (0,
    // 200, 50) gives a shift of (0, 300, -50).
    _jugglePhase->setOffset(Point3d{0, SHOULDER_WIDTH, 0} - _jugglePhase->getArmOffset());
}

void LetterJ::onFirstBallBegin() {
    _jugglePhase->begin();
    _jugglePhase->addNewBall();
}

void LetterJ::onLeftArmIntroBegin() {
    _defaultContent->addBgClip(_leftArmIntro);
    _leftArmIntro->setFormShift(1);
    _leftArmIntro->setThickness(1);
    _tintedPalette->setBlend(LEFT_ARM_TINT);
    fireSound("juggle.transform");
}

void LetterJ::onLeftArmIntroStep(double prog) {
    // Tested for equality, so that one ball is added and not one in every later frame.
    if (getPhaseAge() == SECOND_BALL_AGE) _jugglePhase->addNewBall();
    const double reveal = curveScurve(prog);
    setPoseBlend(reveal, "juggleIntroA", "juggleIntroB");
    _leftArmIntro->setArmRevealFrac(reveal);
    _leftArmIntro->updatePositionAndSpine(_finalViewTransform);
    _leftArmIntro->setArmPalette(*_tintedPalette, _bgColor, _armShade, 1);
    _leftArmIntro->updateRender();
    stepJuggler();
}

void LetterJ::onLeftArmIntroEnd() {
    _defaultContent->removePart(_leftArmIntro);
    // The juggler's own left arm replaces the introductory one here. It must be added before
    // getArm(LEFT_ARM) is called, as that index does not exist until then.
    _jugglePhase->addLeftHand();
    _jugglePhase->getArm(RIGHT_ARM).setColors(ArmColors::fromPalette(*_blendedPalette), _armShade);
    _jugglePhase->getArm(LEFT_ARM).setColors(ArmColors::fromPalette(*_tintedPalette), _armShade);
}

void LetterJ::onJuggleBegin() {
    // Right before left, so that the RIGHT_ARM and LEFT_ARM indices also fit _jugglingArms, as the
    // withdrawal expects.
    for (const auto& [index, touchName] : {std::pair{RIGHT_ARM, "rightArm"}, {LEFT_ARM, "leftArm"}}) {
        const auto handler = TouchHandler::makeForDisplayObject(
            _jugglePhase->getArm(index), bind(&LetterJ::onArmHandlerTouch), {}, touchName);
        handler->activate();
        _jugglingArms.push({handler, ProgCounter(WITHDRAW_LENGTH)});
    }
}

void LetterJ::onJuggleStep() {
    if (getPhaseAge() == THIRD_BALL_AGE) _jugglePhase->addNewBall();
    if (const double prog = stepCounter("viewShift", VIEW_SHIFT_LENGTH); prog < 1) {
        setPoseBlend(curveScurve(prog), "juggleIntroB", "juggle");
        _systemRegPoint->setPos(blendPoint3d(ENTRY_POS, JUGGLE_POS, curveScurve(prog)));
    }
    stepJuggler();
}

void LetterJ::onArmHandlerTouch() {
    // A touch counts once every ball added has been caught and the word is showing. An earlier one
    // does nothing, and the child may try again.
    if (isPhase("juggle") && _jugglePhase->allBallsCaughtOnce() && labelShown("juggle")) advancePhase();
}

void LetterJ::onJuggleEnd() {
    for (const JugglingArm& arm : _jugglingArms)
        arm.touchHandler->setActive(false);
}

void LetterJ::onJuggleWithdrawalBegin() {
    _jugglePhase->breakCycles();
    // From here on lost balls stay lost. Their number has to reach three before hasWithdrawn lets
    // the phase end.
    _jugglePhase->setRetossingOffscreenBalls(false);
}

void LetterJ::onJuggleWithdrawalStep() {
    if (!_jugglePhase->finalBreakComplete()) _jugglePhase->stepFinalBreak();
    // Goes on after the final break is complete, because this step also moves the balls and
    // collects those that leave the stage.
    stepJuggler();
    for (const int index : {RIGHT_ARM, LEFT_ARM}) {
        // An arm waits for its own hand to be free, so the two may withdraw at different times.
        // After 45 of its 90 steps, an arm is drawn up to 0.5 of its length.
        if (!_jugglePhase->armIsFree(index)) continue;
        ProgCounter& withdrawal = _jugglingArms[index].withdrawal;
        withdrawal.step();
        _jugglePhase->getArm(index).setMaxRenderProg(1 - withdrawal.getProg());
    }
}

bool LetterJ::hasWithdrawn() const {
    return _jugglePhase->numOffscreenBalls() == JuggleModel::CASCADE_SIZE &&
           std::ranges::all_of(_jugglingArms,
                               [](const JugglingArm& arm) { return arm.withdrawal.isComplete(); });
}

} // namespace quillory::letter_j
