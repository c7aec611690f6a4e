// The W sets out on its wagon.
#include "display/mask_bridge.h"
#include "letters/w/letter_w.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

namespace quillory::letter_w {

namespace {

constexpr double INTRO_LENGTH = 45;
constexpr double TIMEOUT_LENGTH = 360;
constexpr double START_HEIGHT = 40;
constexpr double SMALL_WHEEL = 40;
constexpr double LETTER_DROP = 40;
constexpr double SLIPPERY_FLOOR = 0.1;

} // namespace

void LetterW::initWagon() {
    showLetter();
    // The letter leaves the default content because it now belongs to the wagon's fore layer,
    // among its shadow and the wheels' shadows.
    _defaultContent->removePart(*_letter);

    const Ref<DepthContainer>& fore = _wagonHandler->foreLayer;
    fore->addBgClip(_letterShadow);
    fore->addBgClip(_letter);
    fore->addBgClip(_wagonWheelShadowMask);
    fore->addBgClip(_wagonHandler->wheelShadowLayer);
    _defaultContent->addBgClip(_floorSpecks);
    _defaultContent->addBgClip(_wagonHandler->aftLayer);
    _defaultContent->addFgClip(fore);
    // The wheels' shadows show only where the letter's face is there to catch them.
    MaskBridge::setTextureMask(*_wagonHandler->wheelShadowLayer, *_wagonWheelShadowMask);

    _letter->disableTouches(false);
    _letter->adjustCenterZ(-LETTER_DROP - WagonHandler::rotationOffsetZ);
    _defaultContent->addBgClip(_labelManager.removeLabelObject("wagon"));
    updateViewTrackerRangeToStage(0.3, 0.25);
    _wagonHandler->setTouchActive(true);
    _wagonHandler->setPosY(START_HEIGHT);
    _wagonHandler->setModelWheelRad(SMALL_WHEEL);
    fireSound("wagon.intro");
}

void LetterW::stepWagon() {
    // The frame that completes the intro still runs it, with a progress of 1, and the wait begins
    // on the next frame.
    if (!counterComplete("wagonIntro"))
        stepWagonIntro(stepCounter("wagonIntro", INTRO_LENGTH));
    else
        stepWagonWait();

    _wagonHandler->step();
    // Read after the wagon has moved, so letter, shadow and wheels share one position for the
    // frame.
    const PointAnglePair posAng = _wagonHandler->getLetterPosAng();
    stepViewAndLetter(posAng);
    renderWagon(posAng);
    stepAndRenderSpecks();
}

/// The wheels grow out of the letter's foot and lift it; the floor appears under it.
void LetterW::stepWagonIntro(double prog) {
    setPoseBlend(curveScurve(prog), "default", "wagon");
    const double grow = Curves::easeOut(prog);
    _floorSpecks->setAlpha(prog);
    _letterShadow->setFadeIn(prog);
    _wagonHandler->setIntroProg(grow);
    const double radius = WagonWheel::outerR * grow;
    // Until the drawn wheel outgrows 40, the model keeps a wheel of 40 on a slippery floor. If
    // outerR were 80, a grow of 0.25 would draw 20 but model 40, and 0.75 would use 60 for both,
    // with full friction.
    _wagonHandler->setFloorFrictionFactor(radius > SMALL_WHEEL ? 1 : SLIPPERY_FLOOR);
    _wagonHandler->setModelWheelRad(std::max(radius, SMALL_WHEEL));
    _letterShadow->setThickness(_wagonHandler->getWidthBetweenOuterRims());
    throttleTouchViewSphere(1 - 0.5 * prog);
}

/// Once the wagon has been let go and has landed, the pose turns slowly toward the walrus.
void LetterW::stepWagonWait() {
    // The flag stays up, so picking the wagon up again does not halt the turn.
    if (_wagonHandler->hasBeenReleased() && _wagonHandler->onGround()) raiseFlag("kickOffZoom");
    if (!checkFlag("kickOffZoom")) return;
    // This counter is the one checkPhaseAdvance waits for.
    setPoseBlend(curveScurve(stepCounter("wagonTimeout", TIMEOUT_LENGTH)), "wagon", "walrus");
}

} // namespace quillory::letter_w
