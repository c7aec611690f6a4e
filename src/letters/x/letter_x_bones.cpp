// The X-ray picture fills the stage, and each bone that is touched rolls over.
#include "letters/x/letter_x.h"

#include "letters/x/xray/xray_bones.h"

namespace quillory::letter_x {

/// The stage takes the colours of the lens's window, and the letter those of its silhouette.
void LetterX::initBones() {
    killLabel("x-ray");
    setCurrPose(getPose("bones"));
    showLetter();
    drawBg(getColor("xray.bg"));
    _defaultContent->addFgClip(_bones);
    _letter->setFaceColor(getColor("xylophone.bg"));
    _letter->setSideColor(getColor("xylophone.bg"));
    _bones->allowColorChange(true);
}

void LetterX::stepBones() {
    _bones->step();
    _bones->customLocate(_finalViewTransform);
    _bones->customRender(_finalViewTransform);
    if (_bones->allSegsRolledOver()) advancePhase({.runStart = true});
}

void LetterX::endBones() {
    _defaultContent->removeChild(*_bones);
}

} // namespace quillory::letter_x
