// The letter as jelly, until it has turned into an arm.
#include "letters/j/letter_j.h"

#include "timing/curves.h"
#include "touch/touch_manager.h"

namespace quillory::letter_j {
namespace {

constexpr double JELLY_WIDTH = 82;

// The shade closes in on the hand as the letter becomes an arm.
constexpr double SHADE_OUT_OF_REACH = 1000;
// Distances in x beyond the hand, before and after the change into an arm. With the hand at x =
// 400, the shade's far end moves from 1000 to 750.
constexpr FloatPair SHADE_FROM_HAND{600, 350};
constexpr double SHADE_LENGTH = 250;

// The jiggling ends early for a child who has found out how to make it snap.
constexpr int TUGS_NEEDED = 3;
constexpr int SNAPS_TO_END_EARLY = 3;
constexpr int SHORTEST_JIGGLE = 120;
constexpr int LONGEST_JIGGLE = 600;

Ref<Palette> makeArmPalette(int front, int side) {
    auto palette = make<Palette>();
    palette->addColor("front", front);
    palette->addColor("side", side);
    palette->addColor("inner", side);
    return palette;
}

} // namespace

void LetterJ::buildPalettes() {
    _blendedPalette = make<PaletteBlended>(makeArmPalette(getColor("letter.face"), getColor("letter.side")),
                                           getPalette("juggle.arm"));
    // Built on the blended palette and not on fixed colours, so the left arm's tint starts from
    // wherever that blend stands.
    _tintedPalette = make<PaletteBlended>(_blendedPalette, makeArmPalette(_bgColor, _bgColor));
}

/// The arms that lead up to the juggler's end in the very shape of his, hand included.
void LetterJ::buildArms() {
    const ArmForm letter{getBezierPath("J_intro", "path"), {getPose("default").thickness, JELLY_WIDTH}};
    letter.path->scalePointsY(-1);
    letter.path->reverse();

    JuggleArmThreeDee& rightArm = _jugglePhase->getArm(JugglePhase::RIGHT_ARM);
    // Cloned, because the changes below would otherwise alter the path of the juggler's own arm.
    // The right hand must have been added already.
    const ArmForm arm{rightArm.getCurrBezierPath().clone(), {ARM_THICKNESS, ARM_THICKNESS}};
    // Added before the scaling, so 14 becomes 14 * 1.25 = 17.5, the same extent that JugglePhase
    // works out for its hand shapes. The thickness is left unscaled in both places.
    arm.path->getLastPoint()->y += HAND_EXTENT;
    arm.path->scalePoints(JUGGLE_SCALE);

    _jiggleLetter = make<ArmHandlerJiggle>(_systemRegPoint, letter, arm);
    _leftArmIntro = make<ArmHandlerIntro>(_systemRegPoint, letter, arm, SHOULDER_WIDTH);

    const double handX = arm.path->getLastPoint()->x;
    _shadeTravel = {handX + SHADE_FROM_HAND.a, handX + SHADE_FROM_HAND.b};
    _shadeOffset = _shadeTravel.b;
    // The arm is given the function and not a fixed shade, and the function reads _shadeOffset
    // when it is called.
    rightArm.setColors(ArmColors::fromPalette(*getPalette("juggle.arm")), _armShade);
}

double LetterJ::armShadeFunc(double x) const {
    // With an offset of 750 the shade begins at x = 500, is half way at 625 and full at 750.
    return fractionBetween(_shadeOffset - SHADE_LENGTH, _shadeOffset, x);
}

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
    // Shift and thickness 0 stand for the letter's form. The outro takes both to 1, the arm's
    // form.
    _jiggleLetter->setFormShift(0);
    _jiggleLetter->setThickness(0);
    _systemRegPoint->setPos(JIGGLE_POS);
    _shadeOffset = SHADE_OUT_OF_REACH;
    _blendedPalette->setBlend(0);
    _jiggleLetter->setArmPalette(*_blendedPalette, _bgColor, _armShade, 1);
    _jiggleLetter->setGloss(1);

    // The finger that pressed the letter goes on to tug the jelly.
    if (const auto& finger = _letterTouchHandler->getCurrTracker())
        TouchManager::transferTouch(finger->getTouchVector(), _jiggleLetter->getTouchResponse());
}

void LetterJ::onJiggleStep() {
    _jiggleLetter->stepJiggle();
    _jiggleLetter->updatePositionAndSpine(_finalViewTransform);
    _jiggleLetter->updateRender();
}

// Three touches are needed in either case. With three snaps as well, the phase may end from age
// 121; with fewer, from 601.
bool LetterJ::hasJiggledEnough(int age) const {
    const bool hasSnapped = _jiggleLetter->numSnapCounts() >= SNAPS_TO_END_EARLY;
    return _jiggleLetter->numTimesTouched() >= TUGS_NEEDED &&
           age > (hasSnapped ? SHORTEST_JIGGLE : LONGEST_JIGGLE);
}

void LetterJ::onJiggleOutroStep(double prog) {
    // One eased value drives pose, place, shade, colours, gloss and form, so that they arrive
    // together. At a shift of 0.5 the shoulder stands at (100, 40, 150).
    const double shift = curveScurve(prog);
    _jiggleLetter->stepJiggle();
    setPoseBlend(shift, "default", "juggleIntroA");
    _systemRegPoint->setPos(blendPoint3d(JIGGLE_POS, ENTRY_POS, shift));
    _shadeOffset = _shadeTravel.getBlend(shift);
    _blendedPalette->setBlend(shift);
    _jiggleLetter->setGloss(1 - shift);
    _jiggleLetter->setFormShift(shift);
    _jiggleLetter->setThickness(shift);
    // Comes last, so that the frame is drawn with the values just set.
    drawJiggleLetter(shift);
}

// Shift, place and colours stay as the outro left them, and what still moves is the jelly itself.
void LetterJ::onJiggleWaitStep() {
    _jiggleLetter->stepJiggle();
    drawJiggleLetter(1);
}

void LetterJ::drawJiggleLetter(double shadeAmount) {
    _jiggleLetter->updatePositionAndSpine(_finalViewTransform);
    // Set again in every frame, since the outro changes the blend and the shade amount as it goes.
    _jiggleLetter->setArmPalette(*_blendedPalette, _bgColor, _armShade, shadeAmount);
    _jiggleLetter->updateRender();
}

} // namespace quillory::letter_j
