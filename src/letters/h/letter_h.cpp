/*
 * Takes the letter through its phases: a press on it starts the morph, which leads into the hand's
 * fade-in and then the lasting hand phase. From the intro on, each step moves the hand, then the
 * heads that sit on it, then the view. A finger press activates a head, and the number of active
 * heads and the state of their labels drive the two view moves and the completion of the module.
 */
#include "letters/h/letter_h.h"

#include "data/palette.h"
#include "display/display_short_cuts.h"
#include "geometry/bezier/bezier_group.h"
#include "letters/h/hand/hand.h"
#include "letters/h/heads/animal_heads.h"
#include "runtime/system_config.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

namespace quillory::letter_h {

namespace {

/// The hand is computed this much larger than it is drawn and shown.
constexpr double HAND_SCALE = 1.15;
constexpr Point2d HAND_POSITION{-23, -112};

constexpr double MORPH_LENGTH = 90;
constexpr double MORPH_MOMENTUM_DRAG = 0.95;
constexpr double MORPH_FIRST_THIRD = 0.3333;
constexpr double MORPH_SECOND_THIRD = 0.6667;
constexpr double INTRO_LENGTH = 60;
constexpr double HAND_LABEL_DELAY = 45;
constexpr double ANIMAL_LABEL_DELAY = 60;
constexpr double CLOSE_IN_LENGTH = 120;
constexpr double ZOOM_LENGTH = 240;
constexpr int COMPLETION_DELAY = 210;

} // namespace

void LetterH::initBehaviors() {
    LetterModule::initBehaviors();
    buildHand();
    initPhases();
    activateLetterTouch();
}

void LetterH::buildHand() {
    // Hand and heads are cut from the same cloth as the letter.
    setPalette(_palette->copy());
    // Only the copy is altered, so the palette that was there before keeps its colours.
    for (const auto path : {"hand.base", "animal.base"})
        _palette->replaceColor(path, getColor("letter.face"));

    _handContent = _defaultContent->addFgClip(make<DepthContainer>());
    _handContent->setScaleXY(1 / HAND_SCALE);
    _handContent->setPosition(HAND_POSITION);
    _handContent->setVisible(false);

    _hand = _handContent->addFgClip(make<Hand>(*getBezierGroup("H_hand"), HAND_SCALE, *getPalette("hand"),
                                               bind(&LetterH::onFingerTipPress)));
    _hand->drawWrist(true);
    _heads = makeAnimalHeads({*getPalette("animal"), _hand, bind(&LetterH::onAnimalAnimate)});
    _handContent->addFgClips(_heads);
}

void LetterH::initPhases() {
    addStaticPhase("letter");
    addPhase("handTransform", MORPH_LENGTH,
             {.init = bind(&LetterH::initHandTransform), .step = bind(&LetterH::stepHandTransform)});
    addPhase("handIntro", INTRO_LENGTH,
             {.init = bind(&LetterH::initHandIntro), .step = bind(&LetterH::stepHandIntro)});
    addStaticPhase("hand");
}

void LetterH::modifyLetterDistro(BezierGroup& shape) {
    if (SystemConfig::iPadEquivalentAtLeast(6)) shape.roundDistroToScale(2);
}

void LetterH::onLetterPress(const Ref<TouchTracker>&) {
    if (isPhase("letter")) advancePhase();
}

void LetterH::step() {
    stepPhase();
    if (!atOrBeyondPhase("handIntro")) {
        stepLetter();
        return;
    }
    _hand->step();
    _hand->updateRender();
    // The heads come after the hand, so that they follow its fingers as posed in this step.
    for (const auto& head : _heads)
        head->update();
    stepCloseIn();
    stepZoom();
}

void LetterH::initHandTransform() {
    initMomentumBlend(MORPH_MOMENTUM_DRAG);
    fireSound("hand.transform");
}

void LetterH::stepHandTransform(double prog) {
    // Each third is stretched to run from 0 to 1: a prog of 0.2 gives 0.6 in the first, 0.5 gives
    // 0.5 in the second and 0.8 gives 0.4 in the last. The first two track the momentum that the
    // last one applies.
    if (prog < MORPH_FIRST_THIRD)
        setLetterFormBlend(curveScurve(3 * prog), "default", "transformA", {.trackMomentum = true});
    else if (prog < MORPH_SECOND_THIRD)
        setLetterFormBlend(3 * prog - 1, "transformA", "transformB", {.trackMomentum = true});
    else
        setLetterFormBlend(curveScurve(3 * prog - 2), "transformB", "transformC", {.applyMomentum = true});

    setPoseBlend(curveScurve(prog), "default", "hand");
    _letter->setFaceColor(blendColors(getColor("letter.face"), getColor("hand.base"), prog));
}

void LetterH::initHandIntro() {
    _handContent->setVisible(true);
    _handContent->setAlpha(0);
    activateLabelOnce("hand", HAND_LABEL_DELAY);
    _letterTouchHandler->deactivate(true);
    _hand->setTouchActive(true);
}

void LetterH::stepHandIntro(double prog) {
    _hand->setIntro(prog);
    fadeInHand(std::min(2 * prog, 1.0));
}

/// The hand fades in over the letter, which then sinks into the background.
void LetterH::fadeInHand(double prog) {
    // This prog runs at twice the pace of the intro: at 0.25 of the intro the hand is opaque and
    // the letter starts to tint, and at 0.5 the letter is hidden.
    _handContent->setAlpha(std::min(2 * prog, 1.0));
    if (prog >= 0.5) tintBy(*_letter, _bgColor, 2 * prog - 1);
    // The caller's std::min yields exactly 1, so this equality is met.
    if (prog == 1) hideLetter();
}

void LetterH::stepCloseIn() {
    if (_closeIn == Move::Ahead && headActiveCount() == 1) _closeIn = Move::Running;
    if (_closeIn == Move::Running && stepViewMove("doCloseIn", CLOSE_IN_LENGTH, "hand", "handCloser"))
        _closeIn = Move::Done;
}

void LetterH::stepZoom() {
    // This needs all heads out and their labels finished. The move begins at handCloser, the pose
    // in which the close-in ends.
    if (_zoom == Move::Ahead && animalLabelsComplete()) _zoom = Move::Running;
    if (_zoom == Move::Running && stepViewMove("doZoom", ZOOM_LENGTH, "handCloser", "zoom")) {
        _hand->drawWrist(false); // By now it is below the stage.
        _zoom = Move::Done;
    }
}

bool LetterH::stepViewMove(std::string_view counter, double length, std::string_view from,
                           std::string_view to) {
    // The pose is set before the counter is asked, so the last pose is in place when the move is
    // reported done.
    setPoseBlend(curveScurve(stepCounter(counter, length)), from, to);
    return counterComplete(counter);
}

void LetterH::onFingerTipPress(int finger) {
    AnimalHead& head = *_heads[finger];
    activateLabelOnce(head.animal(), ANIMAL_LABEL_DELAY);
    if (SystemConfig::isClassicPhoneSize) deactivateLabel("hand");
    // Pressing the finger of an active head gets as far as the labels, but neither activates the
    // head again nor repeats the sound.
    if (head.isActive()) return;

    head.setActive(true);
    fireSound("finger.transform");
}

void LetterH::onAnimalAnimate(AnimalHead& head) {
    // The sounds fired for the call go straight back to the head, which times its mouth by them.
    head.setAnimationSounds(fireSound(head.animal()));
}

int LetterH::headActiveCount() const {
    return std::ranges::count_if(_heads, &AnimalHead::isActive);
}

bool LetterH::animalLabelsShown() const {
    return allHeadsOut() &&
           std::ranges::all_of(_heads, [this](const auto& head) { return labelShown(head->animal()); });
}

bool LetterH::animalLabelsComplete() const {
    return allHeadsOut() &&
           std::ranges::all_of(_heads, [this](const auto& head) { return labelComplete(head->animal()); });
}

bool LetterH::stepModuleComplete() {
    // The && stops at the first false, so the counter is not stepped until all heads are out and
    // their labels shown; only then does the delay of 210 begin.
    return animalLabelsShown() && stepCounterToComplete("moduleComplete", COMPLETION_DELAY);
}

} // namespace quillory::letter_h
