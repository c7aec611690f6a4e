// The letter slumps over the log, dreams, and stretches.
#include "letters/l/letter_l.h"

#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

namespace quillory::letter_l {
namespace {

constexpr int LAZY_LABEL_DELAY = 45;
constexpr int OUTRO_LENGTH = 37;

/// How far the letter must sink under the finger before it dreams.
constexpr double DREAMING_DEPTH = 0.5;

} // namespace

void LetterL::initLazyIntro() {
    _defaultContent->updateDepths();
    _defaultContent->addBgClip(_flexibleForm->getShadow(), 0);
    fireSound("lazy.relax");
}

void LetterL::stepLazyIntro() {
    const double slump = _flexibleForm->getLazyProg();
    // Once the letter starts to sink, the log must stay put beneath it. The slump read here is
    // that of the previous step.
    if (slump > 0) _logHandler->lockToCoords();
    _logHandler->setShadowFadeIn(slump);
    // Latched, so the slump carries on even if the log later stops reporting that it is ready.
    _readyForLazy |= _logHandler->readyForLazy();
    stepLazyFormAndLog(_readyForLazy, 0);
    if (_flexibleForm->lazyComplete()) advancePhase({.force = true});
}

// Shared by the intro, the dream and the outro. `outroProg` is eased here, so callers pass it raw.
void LetterL::stepLazyFormAndLog(bool ready, double outroProg) {
    const bool pressed = _lazyHasBeenPressed || _lazyTouchHandler->isEngaged();
    _flexibleForm->stepLazy(ready, curveScurve(outroProg), pressed);
    // passFlag() stands last so that the flag is not used up before the letter is deep enough.
    // Clearing the latched tap then lets the letter rise again unless a finger still holds it.
    if (pressed && _flexibleForm->getDepressProg() > DREAMING_DEPTH && passFlag("dreamBegin")) {
        _lazyDream->beginAppear();
        fireSound("lazy.dream.appear");
        _lazyHasBeenPressed = false;
    }
    _flexibleForm->updateRender(_finalViewTransform);
    _logHandler->step();
    _logHandler->updateRender(_finalViewTransform);
}

void LetterL::onLazyFormTouch() {
    // After the dream has begun a tap is no longer latched, and just a held finger presses the
    // letter.
    if (!checkFlag("dreamBegin")) _lazyHasBeenPressed = true;
}

void LetterL::initLazyDream() {
    _logHandler->switchToNullHandler();
    activateLabel("lazy", LAZY_LABEL_DELAY);
    _defaultContent->addFgClip(_lazyDream);
    _lazyDreamTouchHandler->activate();
    _lazyDream->setDreamTransform(_finalViewTransform);
    _lazyTouchHandler->activate(true);
}

void LetterL::stepLazyDream() {
    if (_lazyDream->isDissolved()) {
        advancePhase({.runStart = true});
        // endLazyDream() takes the dream out of the content, so it must not be stepped or drawn
        // after this.
        return;
    }
    stepLazyFormAndLog(true, 0);
    _lazyDream->step();
    _lazyDream->locateAndRender(_finalViewTransform);
}

void LetterL::onLazyDreamTouch(const Ref<TouchTracker>& tracker) {
    if (!_lazyDream->isAppeared()) return;
    _lazyDream->onTouch(tracker->getCoords());
    // One touch is enough; a second would move the centre that the dots fly from.
    _lazyDreamTouchHandler->deactivate();
    fireSound("lazy.dream.dissolve");
}

void LetterL::endLazyDream() {
    _lazyTouchHandler->deactivate();
    _defaultContent->removePart(*_lazyDream);
}

void LetterL::initLazyOutro() {
    initLogOffset();
    fireSound("lizard.transform");
}

void LetterL::stepLazyOutro() {
    // The test itself steps the counter, and the other branch reads it: 18 steps in, the progress
    // is 18 / 37, about 0.49.
    if (stepCounterToComplete("lazyOutro", OUTRO_LENGTH))
        advancePhase({.runStart = true});
    else
        stepLazyFormAndLog(true, getCounterProg("lazyOutro"));
}

void LetterL::endLazyOutro() {
    _defaultContent->removePart(*_flexibleForm);
    // The shadow was added on its own in initLazyIntro(), so removing the form does not take it
    // away.
    _defaultContent->removePart(*_flexibleForm->getShadow());
}

} // namespace quillory::letter_l
