#include "letters/p/letter_p.h"
#include "letters/p/pinwheel/pinwheel_handler.h"

#include "runtime/system_config.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

namespace quillory::letter_p {

namespace {

constexpr double STEM_RADIUS = 8.5;
constexpr double LABEL_DELAY = 180;
constexpr double SPREAD_LENGTH = 90;
constexpr double CURL_PAUSE_LENGTH = 60;
constexpr double CURL_LENGTH = 90;
/// Idle frames after a spin before the blades pop off by themselves.
constexpr double AUTO_POP_OFF_LENGTH = 900;
constexpr double UNFURL_LENGTH = 60;
constexpr double EXIT_PAUSE_LENGTH = 45;
/// On phones the view draws back this far while the blades spread and curl.
constexpr double PHONE_ZOOM_OUT = 0.85;

} // namespace

void LetterP::buildPinwheel() {
    _pinWheel = make<PinWheelHandler>(_contentAnchorPoint, *getLetterShape("default"),
                                      PinWheelHandler::Colors{*getPalette("paper"), *getPalette("pinwheel")},
                                      STEM_RADIUS, bind(&LetterP::onPinwheelHubTouch));
}

void LetterP::initPinwheel() {
    activateLabelOnce("pinwheel", LABEL_DELAY);
    hideLetter();
    _defaultContent->addFgClip(_pinWheel);
    _pinWheel->setTouchActive(true);
    fireSoundAtVolume("pinwheel.intro", 1);
}

void LetterP::stepPinwheel() {
    const auto [spread, curl] = spreadAndCurl();
    if (!isPhase("pinwheel")) return;
    const double spreadShown = curveScurve(getCounterProg("pinwheelSpread"));
    setPoseBlend(spreadShown, "paper", "pinwheel");
    if (SystemConfig::isPhoneOrPod && (spread != 0 || curl != 0)) zoomOutOnPhones(spread, curl);
    _pinWheel->step();
    _pinWheel->setAX(PinWheelHandler::OFFSET_X * (spreadShown - 1));
    _pinWheel->customLocate(_finalViewTransform);
    _pinWheel->customRender(_finalViewTransform);
}

/// The blades spread round the hub, and curl from 60 frames later. Once they are curled the wheel waits to
/// pop off, and the blades uncurl and fade before the parade comes.
std::pair<double, double> LetterP::spreadAndCurl() {
    if (counterComplete("pinwheelCurl")) {
        popOff();
        return {0, 0};
    }
    _pinWheel->setCurlProg(0);
    const double spread = stepCounter("pinwheelSpread", SPREAD_LENGTH);
    _pinWheel->setSpread(curveScurve(spread));
    double curl = 0;
    if (stepCounter("curlPause", CURL_PAUSE_LENGTH) == 1) {
        curl = stepCounter("pinwheelCurl", CURL_LENGTH);
        _pinWheel->setCurlProg(curveScurve(curl));
    }
    return {spread, curl};
}

/// Counting towards the automatic pop-off starts with the first spin, and pauses while the wheel is held.
void LetterP::popOff() {
    if (!counterComplete("popOffUnfurl")) {
        if (checkFlag("poppingOff")) {
            _pinWheel->setUncurlProg(curveEaseOut(curveScurve(stepCounter("popOffUnfurl", UNFURL_LENGTH))));
        } else if (_pinWheel->isBeingDragged() || !checkFlag("pinwheelDragged")) {
            if (_pinWheel->isBeingDragged()) raiseFlag("pinwheelDragged");
        } else if (stepCounter("autoPopOff", AUTO_POP_OFF_LENGTH) == 1) {
            onPinwheelHubTouch();
            fireSoundAtVolume("pinwheel.outro", 1);
        }
        return;
    }
    if (counterComplete("exitPause")) return;
    // The blades fade out over the last five frames.
    const double fade = clampToUnit(0.2 * getCounterVal("exitPause") - 7.8);
    if (fade > 0) _pinWheel->setFadeOut(fade);
    if (stepCounter("exitPause", EXIT_PAUSE_LENGTH) == 1) advancePhase({.force = true, .runStart = true});
}

/// From full size to 85 % and back as the spread and the curl run.
void LetterP::zoomOutOnPhones(double spread, double curl) {
    _poseData.zoom *= blendNumbers(1, PHONE_ZOOM_OUT, curveScurve(spread + curl));
    updateLetterPose();
}

void LetterP::onPinwheelHubTouch() {
    raiseFlag("poppingOff");
    _pinWheel->popOffBlades();
    _pinWheel->setTouchActive(false);
    fireSoundAtVolume("pinwheel.outro", 1);
}

} // namespace quillory::letter_p
