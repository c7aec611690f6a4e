/*
 * Prepares the parade scene and plays its entrance out of the pinwheel scene. The build step
 * leaves the handler hidden; the intro later attaches it, sets it to the start of the pan and
 * passes on the pinwheel's pole tip as the flag's starting place, so the pinwheel must still be
 * there. After that a single pan counter drives the shell's position and scale, the flag and the
 * handler's own step.
 */
#include "letters/p/letter_p.h"
#include "letters/p/parade/parade_handler.h"
#include "letters/p/pinwheel/pinwheel_handler.h"

#include "data/obj_pos_set.h"
#include "runtime/system_config.h"
#include "timing/curves.h"

namespace quillory::letter_p {

namespace {

constexpr double BLEND_OVERLAP_LENGTH = 10;
constexpr double PAN_LENGTH = 480;
/// The parade rises this far from below into the middle.
constexpr double PAN_RISE = 768;

} // namespace

void LetterP::buildParade() {
    _paradeShellScale = SystemConfig::isClassicPhoneSize ? 0.85 : SystemConfig::isPhoneOrPod ? 0.9 : 1;
    _paradeWalk = make<BezierGroupSequence>(BezierGroups{getWeightedBezierGroup("P_paradeWalkA"),
                                                         getWeightedBezierGroup("P_paradeWalkB"),
                                                         getWeightedBezierGroup("P_paradeWalkC")});
    // Back to front.
    const Ref<ObjPosSet> places = getObjPosSet("P_parade");
    places->scale(3);
    places->getObjects().sortOn([](const auto& place) { return place->y; });
    // The width is divided by the scale the shell ends at: a frame 850 wide at scale 0.85 asks for
    // 1000, which fills the frame again once shrunk.
    _paradeHandler = make<ParadeHandler>(ParadeHandler::Setup{
        *_paradeWalk, *getPalette("parade"), *places, getColor("trees"), _frameW / _paradeShellScale});
    _paradeShell = addContentLayer();
    _paradeShell->setY(_frameH * 0.5);
    _paradeHandler->setViz(false);
    _paradeHandler->setViewShiftX(0);
    _paradeHandler->setViewShiftY(0);

    // These two words are drawn above the parade.
    const Ref<DepthContainer> words = addContentLayer();
    for (const auto key : {"parade", "pinwheel"})
        words->addFgClip(_labelManager.removeLabelObject(key));
    _labelManager.getLabelHandler("parade")->setTouchReserve(true);
}

void LetterP::initParadeIntro() {
    _paradeShell->addFgClip(_paradeHandler);
    _paradeHandler->setTouchActive(true);
    _paradeHandler->setViewShiftX(1);
    _paradeHandler->step(0);
    _paradeHandler->setViz(true);
    setParadePan(0);
    const PointAnglePair stick = _pinWheel->getPoleTipCoords();
    _paradeHandler->setFlagInitCoords(_defaultContent->localToGlobal(stick.pt), stick.ang);
}

/// The pinwheel fades over into the parade, which then rises from below.
void LetterP::stepParadeIntro() {
    if (!counterComplete("blendOverlap")) {
        // The parade is opaque by the halfway point and only then does the pinwheel fade, so the
        // two are never both half clear: at 0.25 the shell has alpha 0.5, at 0.75 the pinwheel
        // has.
        const double overlap = stepCounter("blendOverlap", BLEND_OVERLAP_LENGTH);
        _paradeShell->setAlpha(fractionBetween(0, 0.5, overlap));
        _pinWheel->setAlpha(1 - fractionBetween(0.5, 1, overlap));
        if (overlap == 1) _defaultContent->removePart(*_pinWheel);
    }
    // The pan counts from the first frame, so the rise is already under way during the cross-fade.
    const double pan = stepCounter("paradeViewShiftY", PAN_LENGTH);
    setParadePan(pan);
    if (pan == 1) {
        activateLabel("parade", 1);
        advancePhase();
    }
    stepParade();
}

// The flag takes the raw progress, while shift, height and scale share the eased value and so
// arrive together.
void LetterP::setParadePan(double prog) {
    const double eased = curveEaseOut(curveScurve(prog));
    _paradeHandler->setViewShiftY(eased);
    _paradeHandler->setFlagIntro(prog);
    _paradeShell->setY(_frameH * 0.5 + blendNumbers(PAN_RISE, 0, eased));
    _paradeShell->setScaleXY(blendNumbers(1, _paradeShellScale, eased));
}

void LetterP::stepParade() {
    _paradeHandler->step(getCounterProg("paradeViewShiftY"));
    _paradeHandler->updateRender();
}

} // namespace quillory::letter_p
