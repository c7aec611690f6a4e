// The balls come back as jellyfish.
#include "letters/j/letter_j.h"

#include "sound/sound_shortcuts.h"

namespace quillory::letter_j {

void LetterJ::buildJellyfish() {
    _jellyfishPhase =
        make<JellyfishPhase>(*getBezierGroup("J_jellyfishHead"), *getPalette("jellyball"), _bgColor);
    // The word is taken from the label manager and handed to the jellyfish, while
    // getLabelCondition still decides when it is due.
    _jellyfishPhase->setLabel(_labelManager.removeLabelObject("jellyfish"));
}

void LetterJ::onJellyFishIntroBegin() {
    deactivateLabel("juggle");
    setCurrPose(getPose("jellyfish"));
    _defaultContent->addFgClip(_jellyfishPhase);
    _jellyfishPhase->setTouchActive(true);
    fireSound("jellyfish.splashes");
}

void LetterJ::onJellyFishIntroStep(double prog) {
    // The tint runs opposite to the sound: at prog 0.25 the jellyfish are tinted 0.75 towards the
    // background, and their sound is sustained at 0.25.
    _jellyfishPhase->setTint(_bgColor, 1 - prog);
    stepJellyfish(prog);
}

void LetterJ::stepJellyfish(double presence) {
    _jellyfishPhase->step();
    sustainSound("jellyfish.bg", presence);
}

} // namespace quillory::letter_j
