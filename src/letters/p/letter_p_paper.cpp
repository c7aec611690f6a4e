#include "letters/p/letter_p.h"
#include "letters/p/paper/paper_handler.h"

#include "geometry/bezier/bezier_group.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_p {

namespace {

constexpr double INTRO_LENGTH = 20;
constexpr double UNFOLD_LENGTH = 45;
constexpr double VIEW_SHIFT_LENGTH = 90;
constexpr double LABEL_DELAY = 120;
/// Idle frames after the first drag, then since the last one, before the pages may fold.
constexpr double TIME_OUT_LENGTH = 240;
constexpr double TIME_OUT_PAUSE_LENGTH = 60;
constexpr double COLLAPSE_LENGTH = 120;
/// The pages fold only while the wheel turns slower than this, in radians a frame.
constexpr double FOLD_SPIN_LIMIT = 0.05;

} // namespace

/// The pages are cut from a copy of the letter whose left edge is moved to x = -1, so that the hinge lies
/// one unit inside it; the wheel's anchor moves it back to where the letter stands.
void LetterP::buildPaperWheel() {
    const Ref<BezierGroup> letter = getBezierGroup("P_paperLetter");
    const double xMin = letter->getBounds().xMin;
    letter->shiftPoints(-1 - xMin, 0);
    _paperHandler = make<PaperHandler>(_contentAnchorPoint, *letter, *getPalette("paper"));
    _paperHandler->setAX(1 + xMin);
    _paperHandler->setViz(false);
    _defaultContent->addFgClip(_paperHandler);
}

void LetterP::initPaperIntro() {
    fireSoundAtVolume("paper.intro", 1);
}

void LetterP::stepPaperIntro(double prog) {
    throttleTouchViewSphere(1 - prog);
    setPoseBlend(curveScurve(prog), "default", "paperInit");
    stepLetter();
}

void LetterP::initPaper() {
    throttleTouchViewSphere(0);
    hideLetter();
    _paperHandler->setViz(true);
    _paperHandler->setTouchActive(false);
    activateLabelOnce("paper", LABEL_DELAY);
}

void LetterP::stepPaper() {
    if (!counterComplete("paperUnfold")) unfoldPaper();
    if (!counterComplete("paperViewShift"))
        setPoseBlend(curveScurve(stepCounter("paperViewShift", VIEW_SHIFT_LENGTH)), "blendToPaper", "paper");
    if (counterComplete("paperUnfold")) {
        stepPaperFold();
        if (!isPhase("paper")) return;
    }
    _paperHandler->step(_finalViewTransform, 1 - getCounterProg("pageCollapse"));
    _paperHandler->customLocate(_finalViewTransform);
    _paperHandler->customRender(_finalViewTransform);
}

void LetterP::unfoldPaper() {
    const double unfold = curveScurve(stepCounter("paperUnfold", UNFOLD_LENGTH));
    _paperHandler->setUnfoldProg(unfold);
    if (unfold == 1) _paperHandler->setTouchActive(true);
}

/// The wheel waits for its first drag however long it takes. After that it folds once it has been left
/// alone long enough in all, and for a while since the last drag, and only while it turns slowly; once begun
/// the fold runs to its end.
void LetterP::stepPaperFold() {
    if (_paperHandler->isDragging()) {
        raiseFlag("paperHasBeenDragged");
        setCounterProg("pageTimeOutPause", 0);
        return;
    }
    if (!checkFlag("paperHasBeenDragged")) {
        setCounterProg("pageTimeOutPause", 0);
        return;
    }
    if (stepCounter("pageTimeOut", TIME_OUT_LENGTH) < 1) return;
    if (stepCounter("pageTimeOutPause", TIME_OUT_PAUSE_LENGTH) < 1) return;
    if (std::abs(_paperHandler->getSpinVel()) >= FOLD_SPIN_LIMIT) return;
    if (passFlag("initCollapse")) {
        _paperHandler->initCompress();
        _paperHandler->setTouchActive(false);
    }
    const double collapse = stepCounter("pageCollapse", COLLAPSE_LENGTH);
    if (collapse == 1) {
        advancePhase({.force = true, .runStart = true});
        return;
    }
    _paperHandler->setCompress(collapse);
}

void LetterP::endPaper() {
    _paperHandler->setViz(false);
    _defaultContent->removePart(*_paperHandler);
}

} // namespace quillory::letter_p
