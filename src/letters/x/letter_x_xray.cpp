// The lens swings in on its cord, opens, and is dragged over the letter; then the view zooms through it.
#include "letters/x/letter_x.h"

#include "letters/x/xray/xray_bones.h"
#include "letters/x/xray/xray_handler.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

namespace quillory::letter_x {
namespace {

constexpr double INTRO_LENGTH = 90;
constexpr double ZOOM_LENGTH = 120;
constexpr double WORD_DELAY = 30;

/// A child who keeps touching the lens gets the zoom sooner, even without having seen all of the letter.
constexpr double PATIENCE = 1200;
constexpr double PATIENCE_PER_TOUCH = 90;

} // namespace

void LetterX::initXRay() {
    _bones->initBonesState();
    _letter->disableTouches(true);
    _defaultContent->addBgClip(_xRayHandler);
    _letterTouchHandler->deactivate();
    _bones->setTouchActive(true);
    _xRayHandler->setTouchActive(true);
    fireSound("xray.intro");
}

void LetterX::stepXRay() {
    if (_xRayHandler->lensIsOpen()) activateLabelOnce("x-ray", WORD_DELAY);
    if (!counterComplete("xRayIntro")) stepLensIntro();
    if (counterComplete("xRayIntro") && !checkFlag("xRayZoom")) waitForZoom();
    if (checkFlag("xRayZoom")) stepZoom();
    renderXRay();
}

/// Halfway through its swing the lens comes round in front of the letter.
void LetterX::stepLensIntro() {
    const double swung = curveEaseOut(stepCounter("xRayIntro", INTRO_LENGTH));
    _xRayHandler->setIntroProg(swung);
    _xRayHandler->setMaskCentering(swung < 1 ? 1 : 0);
    if (swung > 0.5 && passFlag("depthFlip")) {
        _defaultContent->removeChild(*_xRayHandler);
        _defaultContent->addFgClip(_xRayHandler);
    }
}

/// The points are marked in every waiting frame, also while the lens is held away from the middle.
void LetterX::waitForZoom() {
    const bool seenEnough = lensHasSeenEnough();
    if (!_xRayHandler->isBeingDragged() && _xRayHandler->maskIsCentered() && seenEnough) startZoom();
}

bool LetterX::lensHasSeenEnough() {
    const bool allSeen = _xRayHandler->checkAllPointsCovered();
    const bool playedLongEnough = _xRayHandler->lensIsOpen() &&
                                  getPhaseAge() > PATIENCE - PATIENCE_PER_TOUCH * _xRayHandler->numTouches();
    return allSeen || playedLongEnough;
}

void LetterX::startZoom() {
    raiseFlag("xRayZoom");
    hideMenuIcon();
    fireSound("xray.zoom");
    _bones->allowColorChange(true);
    _xRayHandler->setTouchActive(false);
}

/// The lens comes up to the eye until its window is the whole stage.
void LetterX::stepZoom() {
    if (counterComplete("xRayZoom")) return;
    const double zoom = curveScurve(curveEaseIn(stepCounter("xRayZoom", ZOOM_LENGTH)));
    setPoseBlend(zoom, "default", "bones");
    _xRayHandler->setMaskZoomProg(zoom);
    _xRayHandler->setMaskCentering(zoom);
    if (!counterComplete("xRayZoom")) return;
    showMenuIcon(getColor("linkBones"));
    advancePhase();
}

/// Still drawn in the frame in which the phase has moved on.
void LetterX::renderXRay() {
    _xRayHandler->step();
    _bones->step();
    _xRayHandler->customLocate(_finalViewTransform);
    _xRayHandler->updateRender(_finalViewTransform);
    _bones->customLocate(_finalViewTransform);
    _bones->customRender(_finalViewTransform);
}

void LetterX::endXRay() {
    _xRayHandler->cleanUp();
    _defaultContent->removeChild(*_xRayHandler);
}

} // namespace quillory::letter_x
