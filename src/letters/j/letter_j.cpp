#include "letters/j/letter_j.h"

#include "sound/sound_shortcuts.h"
#include "timing/curves.h"
#include "touch/touch_manager.h"

namespace quillory {

namespace {

constexpr int RIGHT_ARM = JugglePhase::RIGHT_ARM;
constexpr int LEFT_ARM = JugglePhase::LEFT_ARM;

constexpr double JUGGLE_SCALE = 1.25;
constexpr double JELLY_WIDTH = 82;
constexpr double ARM_THICKNESS = 70;
constexpr double HAND_EXTENT = 14;
constexpr double SHOULDER_WIDTH = 500;
constexpr double LEFT_ARM_TINT = 0.3;

// Where the right shoulder stands.
constexpr Point3d JIGGLE_POS{0, 0, 0};
constexpr Point3d ENTRY_POS{200, 80, 300};
constexpr Point3d JUGGLE_POS{300, 100, 200};

// The shade closes in on the hand as the letter becomes an arm.
constexpr double SHADE_OUT_OF_REACH = 1000;
constexpr FloatPair SHADE_FROM_HAND{600, 350};
constexpr double SHADE_LENGTH = 250;

// The jiggling ends early for a child who has found out how to make it snap.
constexpr int TUGS_NEEDED = 3;
constexpr int SNAPS_TO_END_EARLY = 3;
constexpr int SHORTEST_JIGGLE = 120;
constexpr int LONGEST_JIGGLE = 600;

constexpr int ONE_BALL_LENGTH = 60;
constexpr int SECOND_BALL_AGE = 50;
constexpr int THIRD_BALL_AGE = 20;
constexpr double VIEW_SHIFT_LENGTH = 240;
constexpr double WITHDRAW_LENGTH = 90;
constexpr int COMPLETE_DELAY = 600;

constexpr double JIGGLE_WORD_DELAY = 90;
constexpr double JUGGLE_WORD_DELAY = 30;
constexpr double JELLYFISH_WORD_DELAY = 120;

Ref<Palette> makeArmPalette(int front, int side) {
    auto palette = make<Palette>();
    palette->addColor("front", front);
    palette->addColor("side", side);
    palette->addColor("inner", side);
    return palette;
}

} // namespace

void LetterJ::initBehaviors() {
    LetterModule::initBehaviors();
    buildPalettes();
    buildJuggler();
    buildArms();
    _jellyfishPhase =
        make<JellyfishPhase>(*getBezierGroup("J_jellyfishHead"), *getPalette("jellyball"), _bgColor);
    _jellyfishPhase->setLabel(_labelManager.removeLabelObject("jellyfish"));
    initPhases();
    activateLetterTouch();
}

void LetterJ::buildPalettes() {
    _blendedPalette = make<PaletteBlended>(makeArmPalette(getColor("letter.face"), getColor("letter.side")),
                                           getPalette("juggle.arm"));
    _tintedPalette = make<PaletteBlended>(_blendedPalette, makeArmPalette(_bgColor, _bgColor));
}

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
    _jugglePhase->setOffset(Point3d{0, SHOULDER_WIDTH, 0} - _jugglePhase->getArmOffset());
}

/// The arms that lead up to the juggler's end in the very shape of his, hand included.
void LetterJ::buildArms() {
    const ArmForm letter{getBezierPath("J_intro", "path"), {getPose("default").thickness, JELLY_WIDTH}};
    letter.path->scalePointsY(-1);
    letter.path->reverse();

    JuggleArmThreeDee& rightArm = _jugglePhase->getArm(RIGHT_ARM);
    const ArmForm arm{rightArm.getCurrBezierPath().clone(), {ARM_THICKNESS, ARM_THICKNESS}};
    arm.path->getLastPoint()->y += HAND_EXTENT;
    arm.path->scalePoints(JUGGLE_SCALE);

    _jiggleLetter = make<ArmHandlerJiggle>(_systemRegPoint, letter, arm);
    _leftArmIntro = make<ArmHandlerIntro>(_systemRegPoint, letter, arm, SHOULDER_WIDTH);

    const double handX = arm.path->getLastPoint()->x;
    _shadeTravel = {handX + SHADE_FROM_HAND.a, handX + SHADE_FROM_HAND.b};
    _shadeOffset = _shadeTravel.b;
    rightArm.setColors(ArmColors::fromPalette(*getPalette("juggle.arm")), _armShade);
}

void LetterJ::initPhases() {
    addStaticPhase("letter", {.step = bind(&LetterJ::stepLetter)});
    addPhase("jiggleIntro", 5,
             {.step = bind(&LetterJ::onJiggleIntroStep),
              .end = bind([this] { _defaultContent->removePart(_letter); })});
    addStaticPhase("jiggle", {.init = bind(&LetterJ::onJiggleBegin), .step = bind(&LetterJ::onJiggleStep)});
    addPhase("jiggleOutro", 90, {.step = bind(&LetterJ::onJiggleOutroStep)});
    addStaticPhase("jiggleTwo", {.init = _jiggleLetter->bind(&ArmHandlerJiggle::setToAggressiveDampeningMode),
                                 .step = bind(&LetterJ::onJiggleWaitStep),
                                 .end = bind([this] { _defaultContent->removePart(_jiggleLetter); })});

    addStaticPhase("oneBall",
                   {.init = bind(&LetterJ::onFirstBallBegin), .step = bind(&LetterJ::stepJuggler)});
    addPhase("leftArmIntro", 80,
             {.init = bind(&LetterJ::onLeftArmIntroBegin),
              .step = bind(&LetterJ::onLeftArmIntroStep),
              .end = bind(&LetterJ::onLeftArmIntroEnd)});
    addStaticPhase("juggle", {.init = bind(&LetterJ::onJuggleBegin),
                              .step = bind(&LetterJ::onJuggleStep),
                              .end = bind(&LetterJ::onJuggleEnd)});
    addStaticPhase("juggleWithdrawal", {.init = bind(&LetterJ::onJuggleWithdrawalBegin),
                                        .step = bind(&LetterJ::onJuggleWithdrawalStep),
                                        .end = _jugglePhase->bind(&JugglePhase::removeFromStage)});

    addPhase("jellyfishIntro", 120,
             {.init = bind(&LetterJ::onJellyFishIntroBegin), .step = bind(&LetterJ::onJellyFishIntroStep)});
    addStaticPhase("jellyfish", {.step = bind(&LetterJ::stepJellyfish, 1.0)});
}

void LetterJ::step() {
    _systemRegPoint->locate();
    stepPhase();
}

bool LetterJ::checkPhaseAdvance(std::string_view phase, int age) {
    if (phase == "jiggle") return hasJiggledEnough(age);
    if (phase == "jiggleTwo") return _jiggleLetter->isStill();
    if (phase == "oneBall") return age > ONE_BALL_LENGTH;
    if (phase == "juggleWithdrawal") return hasWithdrawn();
    return false;
}

LabelCondition LetterJ::getLabelCondition(std::string_view key, bool activated) {
    if (key == "juggle")
        return LabelCondition::when(isPhase("juggle") && _jugglePhase->isJuggling(), JUGGLE_WORD_DELAY);
    if (key == "jellyfish")
        return LabelCondition::when(isPhase("jellyfish") && _jellyfishPhase->allJellyfishActive(),
                                    JELLYFISH_WORD_DELAY);
    if (key != "jiggle" || activated) return {};

    const bool hasCaughtOn = _jiggleLetter->numSnapCounts() >= 1 || _jiggleLetter->numTimesTouched() >= 2;
    const bool isDue = isPhase("jiggle") && hasCaughtOn && _jiggleLetter->isTugged();
    return isDue ? LabelCondition::yesWithDelay(JIGGLE_WORD_DELAY) : LabelCondition::sendAway();
}

bool LetterJ::stepModuleComplete() {
    return _jellyfishPhase->allJellyfishActive() && stepCounterToComplete("moduleComplete", COMPLETE_DELAY);
}

double LetterJ::armShadeFunc(double x) const {
    return fractionBetween(_shadeOffset - SHADE_LENGTH, _shadeOffset, x);
}

// Jiggle.

void LetterJ::onLetterPress(const Ref<TouchTracker>&) {
    if (isPhase("letter")) advancePhase();
}

void LetterJ::onJiggleIntroStep(double prog) {
    setLetterFormBlend(curveScurve(prog), "default", "jiggleMatch", {.linearHandles = true});
    stepLetter();
}

void LetterJ::onJiggleBegin() {
    _defaultContent->addBgClip(_jiggleLetter);
    _jiggleLetter->beginTouchResponse(_finalViewTransform);
    _jiggleLetter->setFormShift(0);
    _jiggleLetter->setThickness(0);
    _systemRegPoint->setPos(JIGGLE_POS);
    _shadeOffset = SHADE_OUT_OF_REACH;
    _blendedPalette->setBlend(0);
    _jiggleLetter->setArmPalette(*_blendedPalette, _bgColor, _armShade, 1);

    // The finger that pressed the letter goes on to tug the jelly.
    if (const auto& finger = _letterTouchHandler->getCurrTracker())
        TouchManager::transferTouch(finger->getTouchVector(), _jiggleLetter->getTouchResponse());
}

void LetterJ::onJiggleStep() {
    _jiggleLetter->stepJiggle();
    _jiggleLetter->updatePositionAndSpine(_finalViewTransform);
    _jiggleLetter->updateRender();
}

bool LetterJ::hasJiggledEnough(int age) const {
    const bool hasSnapped = _jiggleLetter->numSnapCounts() >= SNAPS_TO_END_EARLY;
    return _jiggleLetter->numTimesTouched() >= TUGS_NEEDED &&
           age > (hasSnapped ? SHORTEST_JIGGLE : LONGEST_JIGGLE);
}

void LetterJ::onJiggleOutroStep(double prog) {
    const double shift = curveScurve(prog);
    _jiggleLetter->stepJiggle();
    setPoseBlend(shift, "default", "juggleIntroA");
    _systemRegPoint->setPos(blendPoint3d(JIGGLE_POS, ENTRY_POS, shift));
    _shadeOffset = _shadeTravel.getBlend(shift);
    _blendedPalette->setBlend(shift);
    _jiggleLetter->setFormShift(shift);
    _jiggleLetter->setThickness(shift);
    drawJiggleLetter(shift);
}

void LetterJ::onJiggleWaitStep() {
    _jiggleLetter->stepJiggle();
    drawJiggleLetter(1);
}

void LetterJ::drawJiggleLetter(double shadeAmount) {
    _jiggleLetter->updatePositionAndSpine(_finalViewTransform);
    _jiggleLetter->setArmPalette(*_blendedPalette, _bgColor, _armShade, shadeAmount);
    _jiggleLetter->updateRender();
}

// Juggle.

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
    _jugglePhase->addLeftHand();
    _jugglePhase->getArm(RIGHT_ARM).setColors(ArmColors::fromPalette(*_blendedPalette), _armShade);
    _jugglePhase->getArm(LEFT_ARM).setColors(ArmColors::fromPalette(*_tintedPalette), _armShade);
}

void LetterJ::onJuggleBegin() {
    for (const int index : {RIGHT_ARM, LEFT_ARM}) {
        const auto handler = TouchHandler::makeForDisplayObject(_jugglePhase->getArm(index),
                                                                bind(&LetterJ::onArmHandlerTouch), {}, "arm");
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
    if (isPhase("juggle") && _jugglePhase->allBallsCaughtOnce() && labelShown("juggle")) advancePhase();
}

void LetterJ::onJuggleEnd() {
    for (const JugglingArm& arm : _jugglingArms)
        arm.touchHandler->setActive(false);
}

void LetterJ::onJuggleWithdrawalBegin() {
    _jugglePhase->breakCycles();
    _jugglePhase->setRetossingOffscreenBalls(false);
}

void LetterJ::onJuggleWithdrawalStep() {
    if (!_jugglePhase->finalBreakComplete()) _jugglePhase->stepFinalBreak();
    stepJuggler();
    for (const int index : {RIGHT_ARM, LEFT_ARM}) {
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

// Jellyfish.

void LetterJ::onJellyFishIntroBegin() {
    deactivateLabel("juggle");
    setCurrPose(getPose("jellyfish"));
    _defaultContent->addFgClip(_jellyfishPhase);
    _jellyfishPhase->setTouchActive(true);
    fireSound("jellyfish.splashes");
}

void LetterJ::onJellyFishIntroStep(double prog) {
    _jellyfishPhase->setTint(_bgColor, 1 - prog);
    stepJellyfish(prog);
}

void LetterJ::stepJellyfish(double presence) {
    _jellyfishPhase->step();
    sustainSound("jellyfish.bg", presence);
}

} // namespace quillory
