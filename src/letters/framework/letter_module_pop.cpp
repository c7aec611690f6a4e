// How every scene opens: the flat letter springs up into a slab and says its name.

#include "letters/framework/letter_module.h"

#include "runtime/system_config.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

namespace quillory {
namespace {

/// Thickness gained for each unit by which the bounce curve runs ahead of time.
constexpr double BOUNCE_THICKNESS = 20;

/// One class of tablet has speakers that can carry a deeper pop.
bool speakersSuitDeepPop() {
    return SystemConfig::iPadEquivalent == 6 && !SystemConfig::isPhoneOrPod && !SystemConfig::usingHeadPhones;
}

} // namespace

void LetterModule::initLetterPop(bool popNow) {
    _doingLetterPop = true;
    _popTouchHandler = make<TouchHandler>(*_defaultContent, TouchInterface::fromDispObj(*_letter),
                                          bind(&LetterModule::onPopTouch), nullptr, "letter");
    _popTouchHandler->setPickup(true);
    _popTouchHandler->activate();
    setCurrPose(getPose("flat"));
    updateLetterSimple();
    if (popNow) onPopTouch();
}

void LetterModule::onPopTouch() {
    if (std::exchange(_isPopping, true)) return;
    fireSound(speakersSuitDeepPop() ? "letter.pop.deep" : "letter.pop");
}

void LetterModule::stepLetterPop() {
    if (!_isPopping) return;
    _popCounter.step();
    if (!_popCounter.isComplete()) return;
    endLetterPop();
    if (AlphabetSettings::SPEAK_WORDS)
        fireSoundAtVolume("voice.letter", AlphabetSettings::DEFAULT_LABEL_VOLUME);
}

void LetterModule::poseLetterPop() {
    const double prog = _popCounter.getProg();
    _poseData.blendBetween(getPose("flat"), getPose("default"),
                           Curves::scurve(Curves::easeOut(Curves::easeOut(prog))));
    _poseData.thickness += (_letterBounceCurve->getYForX(prog) - prog) * BOUNCE_THICKNESS;
    updateLetterPose();
    updateLetterSimple();
}

void LetterModule::endLetterPop() {
    _popCompleteFlag = true;
    _doingLetterPop = false;
    _popTouchHandler->deactivate(true);
}

void LetterModule::skipLetterPop() {
    endLetterPop();
    setCurrPose(getPose("default"));
    updateLetterSimple();
}

} // namespace quillory
