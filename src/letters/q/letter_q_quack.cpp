/*
 * Runs the quack phase, from the first press to the quack that sets off the quake. A press starts
 * one quack in the QuackHandler, whose progress stepQuack() turns into the letter's form, its
 * squash and its shadow. The end of the first quack starts a wait, after which the herd gathers
 * and the view shifts. From then on onQuackComplete() weighs letter quacks against herd quacks and
 * advances the phase when there are enough.
 */
#include "letters/q/ducks/duck_herd.h"
#include "letters/q/letter_q.h"
#include "letters/q/quack_handler.h"
#include "sound/sound_shortcuts.h"
#include "threedee/forms/three_dee_disc.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_q {

namespace {

constexpr int DUCK_GATHER_DELAY = 320;
constexpr int PAUSE_BEFORE_DUCK_VIEW_SHIFT = 15;
constexpr double DUCK_VIEW_SHIFT_LENGTH = 120;
constexpr double QUACK_LABEL_DELAY = 90;
constexpr double QUACK_SQUASH = 0.9;
/// Letter quacks needed once the herd is there, less this much for each quack of the herd.
constexpr double QUACKS_TO_QUAKE = 3;
constexpr double HERD_QUACK_CREDIT = 0.05;

} // namespace

void LetterQ::initQuack() {
    showLetter();
    _defaultContent->addBgClip(_quackShadow);
    _duckGatherQuackIndex = NO_GATHERING_YET;
}

// promptQuack() would ignore a press during a quack anyway, but without this check the herd would
// be prompted and the sound fired again.
void LetterQ::onLetterPressQuack() {
    if (_quackHandler->isQuacking()) return;
    _quackHandler->promptQuack();
    _duckHerd->respondToQuack();
    fireSound("quack.big");
}

void LetterQ::onQuackComplete() {
    raiseFlag("duckGather");
    // While no herd has gathered the index is 999, far out of reach. If the herd came at 2 quacks
    // and has quacked 24 times, 2 + 3 - 1.2 = 3.8 are needed, so the fourth quack advances; with a
    // silent herd it takes the fifth.
    const double needed = _duckGatherQuackIndex + QUACKS_TO_QUAKE -
                          HERD_QUACK_CREDIT * static_cast<double>(_duckHerd->getNumQuacks());
    if (_quackHandler->getQuackCount() >= needed) advancePhase();
}

/// The herd walks in a while after the first quack has ended.
void LetterQ::startDuckGathering() {
    _duckHerd->activate(*_defaultContent);
    _duckHerd->gather();
    raiseFlag("duckGathering");
    _duckGatherQuackIndex = _quackHandler->getQuackCount();
}

void LetterQ::stepQuack() {
    if (checkFlag("duckGather") && !checkFlag("duckGathering") &&
        stepCounterToComplete("duckGather", DUCK_GATHER_DELAY))
        startDuckGathering();
    // Stepped before the progress is read: a quack that ends here has already been reset, so
    // formProg is 0 and the letter goes back to its default form, even if the callback has
    // advanced the phase.
    _quackHandler->step();

    const double formProg = _quackHandler->getFormProg();
    // Climbs to 1 at mid-quack and falls back: 0.25 and 0.75 both give 0.5.
    const double rise = 1 - std::abs(1 - 2 * formProg);
    const double quack = curveEaseOut(curveEaseOut(rise));
    const double squash = curveScurve(curveEaseOut(rise));
    if (quack > 0.5) activateLabelOnce("quack", QUACK_LABEL_DELAY);

    // The two halves meet at quackA, so the form doesn't jump at 0.5: a quack of 0.25 is halfway
    // to quackA, 0.75 halfway on to quackB.
    if (quack < 0.5)
        setLetterFormBlend(2 * quack, "default", "quackA");
    else
        setLetterFormBlend(2 * quack - 1, "quackA", "quackB");
    _letterBezierGroup->scalePoints(blendNumbers(1, QUACK_SQUASH, squash));
    _letterFormUpdateFlag = true;

    if (checkFlag("duckGathering") &&
        stepCounterToComplete("pauseBeforeDuckViewShift", PAUSE_BEFORE_DUCK_VIEW_SHIFT))
        setPoseBlend(curveScurve(stepCounter("duckViewShift", DUCK_VIEW_SHIFT_LENGTH)), "default", "ducks");

    squashLetter(squash, shadowFactor(formProg));
    stepShadow();
    if (checkFlag("duckGathering")) stepDucks();
}

/// No shadow before the first quack; it grows through that one.
double LetterQ::shadowFactor(double formProg) const {
    const int count = _quackHandler->getQuackCount();
    if (count == 0) return 0;
    if (count == 1 && _quackHandler->isQuacking()) return curveEaseOut(clampToUnit(2 * formProg));
    return 1;
}

/// The letter leans back as it squashes, and its shadow follows.
void LetterQ::squashLetter(double squash, double shadowFactor) {
    ThreeDeePoint& center = *_letter->getCenterAdjustPoint();
    center.x = -50 * squash;
    center.z = 50 * squash;
    updateLetter();
    _quackShadow->setAX(blendNumbers(0, -60, squash));
    _quackShadow->setR(blendNumbers(120, 100, squash) * shadowFactor);
}

// The shadow and the herd stay in the content, because stepQuakeBuildup() goes on drawing them;
// endQuakeBuildup() takes them away.
void LetterQ::endQuack() {
    deactivateLabel("quack");
}

void LetterQ::stepShadow() {
    _quackShadow->locateAndRender(_finalViewTransform);
}

void LetterQ::stepDucks() {
    _herdTrackPoint->customLocate(_finalViewTransform);
    _duckHerd->step(_herdTrackPoint->pPoint());
    _duckHerd->updateRender(_finalViewTransform);
    _defaultContent->updateDepths();
}

} // namespace quillory::letter_q
