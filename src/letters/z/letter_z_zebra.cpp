/*
 * Runs the zebra stage of the letter Z, from a swelling shape to a dive into its eye. stepZebra()
 * drives it: the stack steps, the zebra swells, tugs and tooth clacks wake it, and an eye touch
 * sets _zoomingIn, which starts the dive. When the zoomIn counter completes, the phase moves on.
 * The helpers at the end turn the eye's position into the close-up that the zoom phase draws.
 */
#include "display/display_short_cuts.h"
#include "geometry/points/point_set.h"
#include "letters/z/letter_z.h"
#include "letters/z/zebra/zebra_decorations.h"
#include "letters/z/zebra/zee_unit_zebra.h"
#include "letters/z/zipper/zee_stack.h"
#include "runtime/numbers.h"
#include "runtime/system_config.h"
#include "sound/sound_shortcuts.h"
#include "threedee/input/touch_view_sphere.h"
#include "timing/curves.h"

namespace quillory::letter_z {

namespace {

constexpr double VIEW_THROTTLE = 0.25;

} // namespace

int LetterZ::stripeCurvePoints() {
    return SystemConfig::iPadEquivalent > 5 ? 32 : 16;
}

void LetterZ::buildZebra() {
    // The count is read before the zebra joins the queue, so it equals the number of units ahead
    // of it. The stack handler and staticPtSet must already exist.
    _zebraZee = make<ZeeUnitZebra>(_contentAnchorPoint, _thickness, *staticPtSet, getPalette("zebra"),
                                   bind(&LetterZ::onZebraEyeTouch), _nestedZipperHandler->numQueuedItems());
    _nestedZipperHandler->addNestedZeeUnit(_zebraZee);
}

void LetterZ::skipToZebra() {
    _bookmarkTarget = "zebraSkip";
    while (!isPhase("zebra") && !phasesComplete())
        advancePhase({.force = true});
}

void LetterZ::initZebra() {
    _inflateZebra = true;
    if (_bookmarkTarget == "zoom" || _bookmarkTarget == "stars") stepZebra();
    fireSound("zebra.transform");
}

void LetterZ::stepZebra() {
    _nestedZipperHandler->step();
    inflateZebra();
    wakeZebra();
    if (_zoomingIn) zoomIntoEye();
    _nestedZipperHandler->updateRender(_finalViewTransform);
    // inflateZebra() raises this flag as the swelling ends. Pruning waits until updateRender() has
    // run with that final pose, and clearing the flag stops it from repeating.
    if (_finalPoseSet) {
        _finalPoseSet = false;
        _zebraZee->pruneOutOffscreenSides(*_defaultContent);
    }
    if (counterComplete("zoomIn")) advancePhase({.force = true, .runStart = true});
}

/// The Z swells into a sleeping zebra, and the view settles into the zebra's pose.
void LetterZ::inflateZebra() {
    if (_inflateZebra && !counterComplete("zebraBlend")) {
        const double s = curveScurve(stepCounter("zebraBlend", ZEBRA_BLEND_LENGTH));
        setZebraInflate(s);
        setPoseBlend(curveScurve(s), "zipper", "zebra");
        if (counterComplete("zebraBlend")) {
            activateLabel("zebra", ZEBRA_LABEL_DELAY);
            _zebraZee->setTouchActive(true);
            _finalPoseSet = true;
        }
    } else if (counterComplete("zebraBlend")) {
        // Sets the full zebra pose again on later steps, so zoomIntoEye() has to run after this in
        // stepZebra() or its pose would be overwritten.
        setCurrPose(getPose("zebra"));
    }
}

/// A tug on an ear wakes it; a second tug, or a clack of its teeth after the mouth was held, opens its eye.
void LetterZ::wakeZebra() {
    if (_zebraZee->earIsTuggedEnoughCount() < 1) return;
    _zebraZee->wakeUp(true);
    _zebraZee->setMouthTouchActive();
    if (_zebraZee->mouthHasChatteredSinceTouch() || _zebraZee->earIsTuggedEnoughCount() >= 2)
        _zebraZee->activateEye();
}

/// The view flies into the eye as the eyelid shuts, in its first half.
void LetterZ::zoomIntoEye() {
    const double x = stepCounter("zoomIn", ZOOM_IN_LENGTH);
    throttleTouchViewSphere(curveScurve(1 - fractionBetween(0, 0.5, x)) * VIEW_THROTTLE);
    setZoomFromZebraToEye(curveEaseOut(curveScurve(x)));
    // At x = 0.25 the curve gets 0.5. From x = 0.5 on the clamp holds it at 1, so the lid stays
    // shut for the rest of the flight.
    _zebraZee->getDecorations().setEyeOpen(1 - curveScurve(clampToUnit(2 * x)));
}

void LetterZ::endZebra() {
    _defaultContent->removeChild(*_nestedZipperHandler);
    _zoomingIn = false;
    resetCounter("zoomIn");
    _zebraZee->setTouchActive(false);
    _zebraZee->setEyeTouchActive(false);
    killLabel("zebra");
}

void LetterZ::onZebraEyeTouch(const Ref<TouchTracker>&) {
    if (!_zebraZee->isAwake()) return;
    _zoomingIn = true;
    _zebraZee->setEyeTouchActive(false);
    hideMenuIcon();
}

void LetterZ::setZebraInflate(double inflation) {
    _zebraZee->setInflate(inflation);
}

void LetterZ::setZoomFromZebraToEye(double t) {
    const Point2d eye = _zebraZee->getDecorations().getEyePos().pt;
    setPoseBlend(t, getPose("zebra"), getZoomPose(eye));
    throttleTouchViewSphere((1 - t) * VIEW_THROTTLE);
    _zebraZee->throttleMotion(1 - t);
}

// With the eye at (10, 20) and a zoom of 3, the shifts are -10 and -20 and the offsets -30 and 60;
// offY takes the opposite sign to zShift.
LetterPose LetterZ::getZoomPose(Point2d eye) const {
    LetterPose pose = getPose("zoom");
    pose.xShift = -eye.x;
    pose.zShift = -eye.y;
    pose.offX = -eye.x * pose.zoom;
    pose.offY = eye.y * pose.zoom;
    return pose;
}

Ref<PointSet> LetterZ::getStripePoints(int stripe, const LetterPose& pose, const CurveHandler* curve) const {
    Ref<PointSet> points = _zebraZee->getTopStripePoints(stripe, stripeCurvePoints(), curve);
    unscaleFromZoomToEye(*points, pose);
    return points;
}

// Changes the caller's set in place and returns that same set. Scaling comes first, so the shift
// counts in zoomed units: x = 4 at zoom 3 with a shift of 5 gives 17.
PointSet& LetterZ::unscaleFromZoomToEye(PointSet& points, const LetterPose& pose) {
    points.scale(pose.zoom);
    const Point2d shift = getContentClipAdjustmentForPose(pose);
    points.shift(shift.x, shift.y);
    return points;
}

} // namespace quillory::letter_z
