/*
 * Takes a word through its delay, appearance, showing and fade, one stage at a time as step is
 * called. Once shown, it is announced a single time, waits out its fade delay and fades, unless a
 * press makes it swell and rewinds the fade. When the fade completes the word is disabled, and its
 * appearance then runs back to zero.
 */
#include "letters/framework/labels/label_handler.h"

#include "runtime/delayed_event.h"
#include "runtime/journal.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

namespace quillory {
namespace {

constexpr int SPEECH_DELAY = 30;
constexpr double LEAVE_RATE = -0.5;

/// The share of the fade that is undone on each frame of a swell.
constexpr double FADE_REWIND = 0.2;

// A four-letter word gets 10 + 4 * 4 = 26.
double swellLength(std::string_view word) {
    return 10 + 4.0 * word.size();
}

} // namespace

// The later initialisers read the member, since the parameter has been moved from, so _label has
// to be declared before them.
LabelHandler::LabelHandler(Ref<Label> label)
    : _label(std::move(label)), _soundEventName("voice." + _label->key()),
      _swellCounter(swellLength(_label->key())) {
    const TouchInterface target(_label->bind(&Label::customHitTest), TouchDepthHandler::displayDepth,
                                *_label);
    _touchHandler = make<TouchHandler>(*_label, target, bind(&LabelHandler::onLabelPress));
    _touchHandler->setName("word." + _label->key());
    _touchHandler->setPickup(false);
    _touchHandler->setReserve(false);
    _touchHandler->setSticky(false);
}

// Each call updates both lengths, but only the first starts the word; later calls cannot bring
// back one that has gone.
void LabelHandler::activate(double activationDelay, double fadeDelay) {
    _delayCounter.maxVal = activationDelay;
    _fadeDelayCounter.maxVal = fadeDelay;
    if (std::exchange(_hasBeenActivated, true)) return;
    _isActive = true;
    _touchHandler->activate();
}

// Zero appearance keeps step from running the leaving stage, so the word is hidden at the next
// look update. Marking it shown prevents an announcement.
void LabelHandler::killLabel() {
    _fadeCounter.setProg(1);
    _appearCounter.setProg(0);
    disable();
    _hasBeenShown = true;
}

// Gives up the reserve that announce may have taken.
void LabelHandler::disable() {
    _isActive = false;
    if (_touchReserve) _touchHandler->setReserve(false);
    _touchHandler->deactivate();
}

void LabelHandler::step() {
    if (_isActive)
        stepActive();
    else if (_appearCounter.getProg() > 0)
        stepLeaving();
    updateLook();
}

void LabelHandler::stepActive() {
    if (!_delayCounter.isComplete())
        _delayCounter.step();
    else if (!_appearCounter.isComplete())
        _appearCounter.step();
    else
        stepShowing();
}

void LabelHandler::stepShowing() {
    if (!_hasBeenShown) announce();
    _fadeDelayCounter.step();
    // The fade is checked before the swell, so a word whose fade completes here is disabled even
    // while swelling.
    if (_fadeDelayCounter.isComplete()) _fadeCounter.step();
    if (_fadeCounter.isComplete())
        disable();
    else if (_isSwelling)
        stepSwell();
}

void LabelHandler::announce() {
    // Speaking reuses the press handler, so it also swells the word and marks it clicked. If a
    // press is still swelling it by then, the delayed call does nothing.
    if (AlphabetSettings::SPEAK_WORDS) make<DelayedEvent>(bind(&LabelHandler::onLabelPress), SPEECH_DELAY);
    Journal::record(Journal::Kind::Label, _label->key());
    fireSound("label.appear");
    _hasBeenShown = true;
    if (_touchReserve) _touchHandler->setReserve(true);
}

void LabelHandler::stepSwell() {
    // Tested before stepping, so the swell ends on the call after its counter completes.
    _isSwelling = !_swellCounter.isComplete();
    if (!_isSwelling) return;
    _swellCounter.step();
    // Only the fade is rewound, not the delay before it, so fading resumes as soon as the swell
    // ends.
    _fadeCounter.step(-FADE_REWIND * FADE_LENGTH);
}

void LabelHandler::stepLeaving() {
    // Half a count each time, so leaving takes twice as many steps as appearing.
    _appearCounter.step(LEAVE_RATE);
    if (_appearCounter.getProg() == 0) disable();
}

void LabelHandler::updateLook() {
    const double appeared = _appearCounter.getProg();
    _label->setVisible(appeared > 0);
    if (!_label->visible()) return;
    _label->setSwellProg(_swellCounter.getProg());
    // The two factors multiply, so a word that is half appeared and not yet fading has an alpha of
    // 0.5.
    _label->setAlpha(appeared * (1 - Curves::scurve(_fadeCounter.getProg())));
}

void LabelHandler::onLabelPress() {
    // A press during the appearance sounds at once, but its swell advances only when the word is
    // fully shown.
    if (_isSwelling || !_delayCounter.isComplete()) return;
    fireSoundAtVolume(_soundEventName, AlphabetSettings::DEFAULT_LABEL_VOLUME);
    _hasBeenClicked = _isSwelling = true;
    _swellCounter.reset();
}

} // namespace quillory
