// The arms, which yawn and yodel.
#include "letters/y/letter_y.h"

#include "letters/y/mouths/y_handler.h"

namespace quillory::letter_y {
namespace {

constexpr double WORD_DELAY = 30;
constexpr double MORPH_MOMENTUM_DRAG = 0.9;
// Counted in steps of stepMouths, from the moment both mouths have been fully open.
constexpr int MIRROR_DELAY = 180;

} // namespace

void LetterY::buildMouths() {
    _yHandler =
        make<YHandler>(_contentAnchorPoint, *_letter, bind(&LetterY::getLetterShape),
                       bind(&LetterY::getControlShape), bind(&LetterY::getCurrShape), *getPalette("mouth"));
}

/// The arms take over the letter's touches; their insides show as they open.
void LetterY::initMouths() {
    _mouthsActive = true;
    _letter->disableTouches(true);
    for (const auto& section : _letter->getSections())
        for (const auto& side : section->getSides())
            side->setOneSided(false);
    _yHandler->setTouchActive(true);
    _letterTouchHandler->setActive(false, true);
    initMomentumBlend(MORPH_MOMENTUM_DRAG);
}

void LetterY::stepMouths() {
    // The resting shape is set first, so that the arms bend it afresh and not the shape left by
    // the last frame.
    setLetterForm(*getLetterShape("default"));
    stepYawnAndYodel();
    stepLetter();

    if (_yHandler->getYawnProg() == 1) {
        activateLabelOnce("yawn", WORD_DELAY);
        raiseFlag("yawn");
    }
    if (_yHandler->getYodelProg() == 1) {
        activateLabelOnce("yodel", WORD_DELAY);
        raiseFlag("yodel");
    }
    // The two flags are raised separately, so the mouths need not be open together.
    if (checkFlag("yawn") && checkFlag("yodel")) stepCounter("advanceToYesterday", MIRROR_DELAY);
}

void LetterY::stepYawnAndYodel() {
    _yHandler->step();
    // The form is fetched after the handler's step, which decides how far the arms have opened.
    // The mirror scene calls this method too, so the arms go on working there.
    setLetterForm(*_yHandler->currLetterForm());
    _yHandler->updateRender(_finalViewTransform);
}

bool LetterY::readyForYesterday() const {
    return !_yHandler->anyHandlerIsTouched() && counterComplete("advanceToYesterday") &&
           _yHandler->getNumClicks() >= 2 && labelShown("yawn") && labelShown("yodel") &&
           !labelShowing("yawn") && !labelShowing("yodel");
}

void LetterY::endMouths() {
    // Only the words are put away. The arms stay in use beside the mirror, and endYesterdays
    // clears _mouthsActive.
    deactivateLabel("yodel");
    deactivateLabel("yawn");
}

} // namespace quillory::letter_y
