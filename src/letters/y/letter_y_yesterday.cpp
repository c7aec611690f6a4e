// The mirror, which shows the letter as it was yesterday, and the way into it.
#include "letters/y/letter_y.h"

#include "display/color_tools.h"
#include "display/display_short_cuts.h"
#include "letters/y/mouths/y_handler.h"
#include "letters/y/yesterday/yesterday_handler.h"
#include "sound/sound_shortcuts.h"
#include "threedee/input/touch_view_sphere_zx.h"
#include "timing/curves.h"

namespace quillory::letter_y {
namespace {

constexpr double INTRO_LENGTH = 90;
constexpr double WORD_DELAY = 60;
constexpr double PAUSE_LENGTH = 120;
constexpr double ZOOM_LENGTH = 60;

/// The scene's slow sway, which calms as the mirror comes in.
constexpr double CALM_VIEW = 0.3;
constexpr double CALM_SWAY = 0.33;

constexpr double PEBBLE_DEPTH_SPREAD = 1.5;

} // namespace

void LetterY::buildYesterday() {
    const LetterPose& yesterday = getPose("yesterday");
    _yesterdayHandler =
        make<YesterdayHandler>(_contentAnchorPoint,
                               MirrorForms{getLetterShape("default"), getLetterShape("youngMid_small"),
                                           getLetterShape("young_small")},
                               FloatPair{getPose("default").thickness, yesterday.thickness}, yesterday.zRote,
                               getPalette("yesterday.begin"), getPalette("yesterday.end"), _bgColor);
    _pebbles = make<YesterdayPebbles>(_contentAnchorPoint, PEBBLE_DEPTH_SPREAD);
    _pebbles->setColors(getColor("pebble"), getColor("shadow"));

    // The word stands above the mirror and the letter.
    addContentLayer()->addBgClip(getLabelManager().removeLabelObject("yesterday"));
}

void LetterY::initYesterdays() {
    _defaultContent->addBgClip(_yesterdayHandler);
    _defaultContent->addFgClip(_pebbles);
    _yesterdayHandler->setTouchActive(true);
    _poseVel = _lastPose = LetterPose();
    setLetterForm(*getLetterShape("default"));
    fireSound("yesterday.intro");
}

void LetterY::stepYesterdays() {
    _yesterdayHandler->step();
    if (!counterComplete("yesterdayIntro"))
        stepYesterdayIntro();
    else if (!_yesterdayHandler->transformComplete() || counterComplete("yesterdayZoom"))
        _yesterdayHandler->setHasBeenClicked(false);
    else
        stepYesterdayWaiting();

    _yesterdayHandler->customLocate(_finalViewTransform);
    _yesterdayHandler->updateRender(_finalViewTransform);
    setLetterForm(*getLetterShape("default"));
    stepYawnAndYodel();
    stepLetter();
    _pebbles->locateAndRender(_finalViewTransform);
}

/// The letter steps aside for the mirror, which swings round behind it, and the view calms.
void LetterY::stepYesterdayIntro() {
    const double prog = stepCounter("yesterdayIntro", INTRO_LENGTH);
    setPoseBlend(curveScurve(prog), "default", "yesterday");
    throttleTouchViewSphere(blendNumbers(1, CALM_VIEW, curveScurve(prog)));
    setTouchOscillation(DEFAULT_TOUCH_VIEW_OSC_RATE,
                        blendNumbers(1, CALM_SWAY, prog) * DEFAULT_TOUCH_VIEW_ANG);
    if (TouchViewSphereZX* sphere = getTouchViewSphereZX())
        sphere->setGravityThrottleModifier(blendNumbers(1, CALM_SWAY, prog));
    _yesterdayHandler->setIntroProg(prog);
    _yesterdayHandler->setHasBeenClicked(false);
    tintBy(*_pebbles, _bgColor, 1 - prog);
}

/// The word comes once the letter in the mirror is young; a knock after it and a pause goes into the mirror.
void LetterY::stepYesterdayWaiting() {
    activateLabelOnce("yesterday", WORD_DELAY);
    if (labelShown("yesterday")) stepCounter("yesterdayPause", PAUSE_LENGTH);
    if (!_yesterdayHandler->hasBeenClicked()) return;
    if (!counterComplete("yesterdayPause"))
        _yesterdayHandler->setHasBeenClicked(false);
    else
        stepZoomIntoMirror();
}

/// The view flies into the glass, and the mirror's sky becomes the ground of the rest of the scene.
void LetterY::stepZoomIntoMirror() {
    _yHandler->setTouchActive(false);
    _yHandler->forceMouthsClosed();
    deactivateLabel("yesterday");
    hideMenuIcon();

    const double zoom = stepCounter("yesterdayZoom", ZOOM_LENGTH);
    const double colors = curveScurve(zoom);
    _yesterdayHandler->setPaletteProg(colors);

    _lastPose.copyFrom(_poseData);
    setPoseBlend(curveEaseIn(zoom), "yesterday", "yesterdayZoom");
    _poseVel.copyFrom(_poseData);
    _poseVel.subtract(_lastPose);

    const int bg = blendColors(_bgColor, _yesterdayHandler->getBgColor(), colors);
    drawBg(bg);
    _letter->setFaceColor(blendColors(getColor("letter.face"), bg, colors));
    _letter->setSideColor(blendColors(getColor("letter.side"), bg, colors));
    _yesterdayHandler->setRimColor(blendColors(_yesterdayHandler->getRimColor(), bg, colors));
    _yesterdayHandler->setOutroProg(colors);
    tintBy(*_pebbles, bg, zoom);
}

void LetterY::endYesterdays() {
    _defaultContent->removePart(*_yesterdayHandler);
    _defaultContent->removePart(*_pebbles);
    _yHandler->removeFromLetter(*_letter);
    _mouthsActive = false;
    _yesterdayHandler->setTouchActive(false);
}

} // namespace quillory::letter_y
