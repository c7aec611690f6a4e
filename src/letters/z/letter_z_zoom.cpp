/*
 * Flies from the zebra's eye down a tunnel into space, where kids swoop about and the closing
 * letters appear. initZoom() builds the scene and takes the eye's place and size from the zebra.
 * stepZoom() then feeds the tunnel's spin to _flight and draws the progress it returns through
 * stepZoomProg(). On arrival _zoomComplete switches the drawing to stepZoomComplete(). After that
 * the word, a pause, the closing letters and the glowing menu icon follow in turn, each waiting
 * for the one before.
 */
#include "display/display_short_cuts.h"
#include "display/frame_bounds.h"
#include "geometry/points/point_set.h"
#include "letters/z/letter_z.h"
#include "letters/z/space/kid_swarm.h"
#include "letters/z/space/space_the_end.h"
#include "letters/z/zebra/zebra_decorations.h"
#include "letters/z/zebra/zee_unit_zebra.h"
#include "letters/z/zipper/zee_stack.h"
#include "letters/z/zoom/zoom_eye_handler.h"
#include "letters/z/zoom/zoom_pane_stars.h"
#include "runtime/numbers.h"
#include "runtime/system_config.h"
#include "sound/sound_shortcuts.h"
#include "threedee/input/touch_view_sphere.h"
#include "threedee/three_dee_transform.h"
#include "timing/curve_handler.h"
#include "timing/curves.h"

namespace quillory::letter_z {

namespace {

constexpr double PROG_SCALE_TO_SOUND = 200;
constexpr double ZOOMING_THRESHOLD = 0.001;
constexpr double ZOOM_LABEL_DELAY = 90;
constexpr double PAUSE_FOR_END = 120;
constexpr double FIRST_GLOW_PAUSE = 300;
constexpr double GLOW_PAUSE = 600;
constexpr double INITIAL_PULSE_PAUSE = 60;
constexpr double LINK_PULSE = 90;
constexpr int SKIP_STEPS = 100;

/// Fewer kids where the device is slower.
int kidCount() {
    switch (SystemConfig::iPadEquivalent) {
    case 1: return 6;
    case 2: return SystemConfig::isPhoneOrPod ? 7 : 8;
    case 3: return 8;
    default: return 9;
    }
}

} // namespace

/// The tunnel behind the eye: its panes, the forest, the sky and the stars.
void LetterZ::buildTunnel() {
    // Makes a second call harmless, which matters because buildSpace() calls this as well.
    if (_zoomHandler) return;
    _zoomHandler = make<ZoomEyeHandler>(FrameBounds::width, FrameBounds::height, *getPalette("Zoom"));
}

/// Space at the tunnel's end: the kids, the dancing stars and THE END.
void LetterZ::buildSpace() {
    buildTunnel();
    if (_theEnd) return;
    const Ref<Palette> zoom = getPalette("Zoom");
    const int starColor = zoom->getColor("starLayer.star");
    _starBgColor = zoom->getColor("starLayer.bg");
    const Ref<Palette> kids = zoom->getPalette("flyingKids");
    _starModel = make<KidSwarmModel>(kidCount());
    const Ref<ThreeDeePoint>& stars = _zoomHandler->getStarAnchor();
    _theEnd = make<SpaceTheEnd>(stars, zoom->getPalette("end.letters"), _starBgColor);
    _kidSwarmHandler =
        make<KidSwarmHandler>(stars, _starModel, kids, _starBgColor, _theEnd->getShadowMask(), _theEnd);
    // This has to come after the swarm handler, whose figures give the kids their palettes. Made
    // earlier, the stars would find no suit colours and turn out white.
    _starDance = make<StarLayerDance>(stars, _starModel, starColor);
    // The word flies among the kids.
    _zoomHandler->addSpaceObject(_kidSwarmHandler);
    _kidSwarmHandler->addMiddleLayerObject(getLabelManager().removeLabelObject("zoom"));
    _zoomHandler->addSpaceObject(_starDance);
    _kidSwarmHandler->setVisible(false);
    _starDance->setVisible(false);
}

void LetterZ::initZoom() {
    buildSpace();
    deactivateLabel("zebra");
    drawBg(_zoomHandler->getBgColor());
    // On a jump the zebra has not been through its own stage, so it is settled before its eye's
    // position and radius are read below.
    if (_bookmarkTarget == "zoom" || _bookmarkTarget == "stars") settleZebraForZoom();
    const PointAnglePair eye = _zebraZee->getDecorations().getEyePos();
    const LetterPose pose = getZoomPose(eye.pt);
    // showEyeClose() works the pose's zoom and shift into the stripe points themselves. The
    // content therefore goes back to scale 1 at the origin, or the pose would count twice.
    _defaultContent->setScaleXY(1);
    _defaultContent->setPosition({});
    const double eyeRad = _zebraZee->getDecorations().getEyeVizRad();
    _defaultContent->addFgClip(_zoomHandler);
    showEyeClose(pose, eye, eyeRad);
    _zoomHandler->reset();
    // Touch is not switched on here but by the first stepZoom(), which clears this flag.
    _zoomTouchActivationPending = true;
    stepZoomProg(0);
    fireSound("zoom.intro.eye");
    _flight.reset();
    _touchViewSphere->deactivate();
}

/// A jump to the zoom starts from the zebra awake, full grown and looking into its eye.
void LetterZ::settleZebraForZoom() {
    _zebraZee->setInflate(1);
    _zebraZee->setAwake();
    _nestedZipperHandler->step();
    _nestedZipperHandler->updateRender(_finalViewTransform);
    setZoomFromZebraToEye(1);
    for (int i = 0; i < 2; ++i)
        _nestedZipperHandler->updateRender(_finalViewTransform);
    // Marks the swelling as done, so that inflateZebra() would hold the zebra pose and not begin
    // the blend again.
    setCounterComplete("zebraBlend");
}

/// The close-up: the face stripes about the eye, in its own units, with the zebra's colours.
void LetterZ::showEyeClose(const LetterPose& pose, PointAnglePair eye, double eyeRad) {
    const Ref<CurveHandler> bend = make<NestedCurveHandler>(
        Array<Ref<CurveHandler>>{make<CurveHandlerSCurve>(), make<CurveHandlerSCurve>()});
    PointSets stripes;
    // The order fixes the middle: midIndex 2 below picks stripe 7. Stripes 6 and 8 get the bend,
    // while 5, 7 and 9 pass a null curve. The local Ref keeps the curve alive while raw pointers
    // to it are in use.
    for (const int stripe : {5, 6, 7, 8, 9})
        stripes.push(getStripePoints(stripe, pose, stripe % 2 == 0 ? bend.get() : nullptr));
    _zoomHandler->setStripePointsAndEyeRad({.stripes = std::move(stripes),
                                            .midIndex = 2,
                                            .eyeRad = pose.zoom * eyeRad,
                                            .eyeAngle = eye.ang,
                                            .faceWhite = getColor("zebra.face.white"),
                                            .faceBlack = getColor("zebra.face.black"),
                                            .sideWhite = getColor("zebra.side.white"),
                                            .sideBlack = getColor("zebra.side.black"),
                                            .lidPalette = getPalette("zebra.eye.lid"),
                                            .lidColor = getColor("zebra.face.black"),
                                            .zoom = pose.zoom,
                                            .background = _bgColor});
}

void LetterZ::stepZoom() {
    if (_zoomTouchActivationPending) {
        _zoomTouchActivationPending = false;
        _zoomHandler->setTouchActive(true);
    }
    // A fully shut eye gives the flight no spin, however fast the tunnel still turns.
    const double spin = _zoomHandler->eyeIsFullyClosed() ? 0 : _zoomHandler->getCurrAbsSpinVel();
    const ZoomFlight::Frame frame = _flight.step(spin);
    // One step may pass several marks, and the sound is fired for each.
    for (int i = 0; i < frame.marksPassed; ++i)
        fireSound("zoom.intro.space");
    if (_zoomComplete)
        stepZoomComplete();
    else
        stepZoomProg(frame.after);
    // Arrival is tested after the frame is drawn, so the last stretch of tunnel is rendered before
    // the layers are rearranged. The flag it sets takes effect further down in this same step,
    // where the space sound replaces the zooming one.
    if (!_zoomComplete && _flight.arrived()) arriveInSpace();
    if (!_theEndHasAppeared && _zoomComplete && labelComplete("zoom")) waitForTheEnd();
    if (_theEndHasAppeared) {
        _theEnd->locate();
        _theEnd->stepAndRender();
    }
    if (!_zoomComplete) {
        sustainSoundAboveThreshold("zoom.zooming", frame.push * PROG_SCALE_TO_SOUND, ZOOMING_THRESHOLD);
        return;
    }
    sustainSound("zoom.space.bg", 1);
    if (_theEndHasAppeared) pulseMenuIcon();
}

/// The eye is left behind: the stars stay on as the sky of space, and the kids can be caught.
void LetterZ::arriveInSpace() {
    _zoomComplete = true;
    _zoomHandler->setTouchActive(false);
    _kidSwarmHandler->setTouchActive(true);
    activateLabel("zoom", ZOOM_LABEL_DELAY);
    _defaultContent->removeChild(*_zoomHandler);
    // The star layer outlives the tunnel: it is taken out of the zoom handler and put straight
    // into the content, where stepZoomComplete() keeps stepping it.
    _starLayer = _zoomHandler->getStarLayer();
    _zoomHandler->removeChild(*_starLayer);
    _starLayer->setSoloMode();
    _defaultContent->addFgClip(_starLayer);
    drawBg(_starBgColor);
}

/// THE END flies in a while after the word, once no kid is held.
void LetterZ::waitForTheEnd() {
    // The counter comes first in the test, so the pause runs on while a kid is held. A held kid
    // just puts the letters off until the first step after the pause with none in hand.
    if (!stepCounterToComplete("pauseForEnd", PAUSE_FOR_END) || _kidSwarmHandler->anyKidIsDragged()) return;
    _theEndHasAppeared = true;
    _theEnd->setVisible(true);
    _theEnd->setTouchActive(true);
    _theEnd->setFinalStacking();
    fireSound("theEnd.intro");
}

/// Once the closing letters have all gone, the menu icon glows: a dim star that brightens and fades, now and
/// then.
void LetterZ::pulseMenuIcon() {
    // Each gate returns early, so the later counters stand still until the earlier ones are
    // through. The first glow takes pauses of 300 and 60 steps and then a pulse of 90.
    // initialPulsePause is not reset below, so later glows wait 600 steps without the extra 60.
    if (!stepCounterToComplete("endPause", _firstGlowComplete ? GLOW_PAUSE : FIRST_GLOW_PAUSE)) return;
    if (_theEnd->anyLettersPresent()) return;
    if (!stepCounterToComplete("initialPulsePause", INITIAL_PULSE_PAUSE)) return;
    const double l = stepCounter("linkPulse", LINK_PULSE);
    // At l = 0.5 the curve gets 1, the bright colour. It is not clamped, so the second half of the
    // pulse runs on towards 2 for the fade.
    showMenuIcon(blendColors(getColor("linkStars"), getColor("linkStarsBright"), curveScurve(2 * l)));
    if (l < 1) return;
    resetCounter("endPause");
    resetCounter("linkPulse");
    _firstGlowComplete = true;
}

// Draws the flight at one point from 0 to 1. The tunnel is straight by 0.025, and its step factor
// falls from 1 at 0.5 to 0 at 0.6. For zoom = 0.5, q is about 0.487, so the stars are fully faded
// in and the kids still hidden. The stars start to fade at about 0.756, where the kids begin to
// show.
void LetterZ::stepZoomProg(double zoom) {
    _zoomHandler->setStraighten(curveScurve(fractionBetween(0, 0.025, zoom)));
    _zoomHandler->setZoom(zoom);
    _zoomHandler->step(1 - fractionBetween(0.5, 0.6, zoom));
    _zoomHandler->render();
    const double q = fractionBetween(0.025, 1, zoom);
    const double fadeIn = fractionBetween(0, 0.1, q);
    const double fadeOut = fractionBetween(0.75, 1, q);
    _starDance->setAlpha(fadeIn * (1 - fadeOut));
    const bool dancing = fadeIn > 0 && fadeOut < 1;
    _starDance->setVisible(dancing);
    if (dancing) {
        // The streaks reach full length at a quarter of the flight: zoom = 0.1 gives 0.4, and 0.25
        // or more gives 1.
        _starDance->setZoomProg(clampToUnit(4 * zoom));
        _starDance->step();
        _starDance->locate();
        _starDance->render();
    }
    // The kids start wholly in the background colour and come into their own colours as the stars
    // fade.
    tintBy(*_kidSwarmHandler, _starBgColor, 1 - curveEaseOut(fadeOut));
    _kidSwarmHandler->setVisible(fadeOut > 0);
    if (fadeOut > 0) stepKidSwarm();
}

void LetterZ::stepKidSwarm() {
    _kidSwarmHandler->step();
    _kidSwarmHandler->locate();
    _kidSwarmHandler->updateRender(ThreeDeeTransform::nullTransform(), _theEnd->getIsMasking());
}

/// The slower devices stop drawing the stars once the closing letters are in.
void LetterZ::stepZoomComplete() {
    const int level = SystemConfig::iPadEquivalent;
    // Levels 4 and up keep the stars moving. Level 3 does so while no closing letters are present,
    // and lower levels leave them out altogether.
    if (level >= 4 || (level == 3 && !_theEnd->anyLettersPresent())) _starLayer->stepAndRenderStars(false);
    stepKidSwarm();
}

void LetterZ::initSkipToStars() {
    cycleThroughPhases("zoom");
    for (int n = 0; n < SKIP_STEPS; ++n) {
        // Dividing by 99 rather than 100 makes the last pass land on exactly 1. The steps between
        // are played through so that the kids and the tunnel move along as in a real flight.
        const double raw = ratio(n, SKIP_STEPS - 1);
        _flight.setRaw(raw);
        stepZoomProg(raw);
        _zoomHandler->step(0);
    }
    drawBg(_starBgColor);
}

} // namespace quillory::letter_z
