// The camera, until the lizard has appeared, and how freely the view tilts.
#include "letters/l/letter_l.h"

#include "threedee/input/touch_view_sphere_zx.h"
#include "timing/curves.h"

namespace quillory::letter_l {
namespace {

constexpr int ZOOM_OUT_LENGTH = 30;
constexpr int ZOOM_PAUSE_LENGTH = 160;
constexpr int ZOOM_TO_LOG_LENGTH = 60;
constexpr int ZOOM_TO_LAZY_LENGTH = 300;
constexpr int ZOOM_TO_LIZARD_LENGTH = 90;

// How freely the view tilts: under the finger, and with the device.
constexpr int THROTTLE_LENGTH = 60;
constexpr double CALM_THROTTLE = 0.1;
constexpr double LOOP_THROTTLE = 0.5;
constexpr double CALM_GRAVITY_THROTTLE = 0.25;

} // namespace

void LetterL::stepPose() {
    if (isPhase("logLaunch") || isPhase("logDrag")) stepZoomToLog();
    if (atOrBeyondPhase("logDrag")) stepZoomToLazy();
    if (isPhase("lazyDream")) setPoseBlend(curveScurve(_lazyDream->getAppearProg()), "lazy", "lazyDream");
    if (isPhase("lazyOutro") || isPhase("lizardIntro")) stepZoomToLizard();
    updateLetterPose();
}

/// Backs off to keep the flying log in view, waits for it to land, and closes in while it swells to full
/// size.
void LetterL::stepZoomToLog() {
    if (!counterComplete("zoomOutOnLaunch")) {
        setPoseBlend(curveScurve(stepCounter("zoomOutOnLaunch", ZOOM_OUT_LENGTH)), "default", "zoomOut");
        return;
    }
    if (!stepCounterToComplete("zoomPause", ZOOM_PAUSE_LENGTH) || counterComplete("zoomToLog")) return;

    const double prog = curveScurve(stepCounter("zoomToLog", ZOOM_TO_LOG_LENGTH));
    if (counterComplete("zoomToLog")) activateLabel("log");
    _logHandler->updateLengthAndRad(blendNumbers(SMALL_LOG_LENGTH, LOG_LENGTH, prog),
                                    blendNumbers(SMALL_LOG_RADIUS, LOG_RADIUS, prog));
    offsetZoomToLog(prog);
    _poseData.blendBetween(getPose("zoomOut"), getPose("log"), prog);
}

void LetterL::stepZoomToLazy() {
    if (_logHandler->isBeingDragged()) raiseFlag("logHasBeenDragged");
    if (!checkFlag("logHasBeenDragged") || !counterComplete("zoomToLog") || counterComplete("zoomToLazy"))
        return;

    const double prog = curveScurve(stepCounter("zoomToLazy", ZOOM_TO_LAZY_LENGTH));
    offsetZoomToLog(1 - prog);
    _poseData.blendBetween(getPose("log"), getPose("lazy"), prog);
}

void LetterL::stepZoomToLizard() {
    const double prog = curveScurve(stepCounter("lizardPoseBlend", ZOOM_TO_LIZARD_LENGTH));
    _poseData.blendBetween(getPose("lazyDream"), getPose("lizard"), prog);
    blendOutLogOffset(prog);
}

/// Moves the point that the view turns about toward the log.
void LetterL::offsetZoomToLog(double share) {
    setHingeOffsetToPointWithOffset(*_logHandler->getLog().getAnchor(), share);
}

void LetterL::stepTouchViewThrottle() {
    if (isPhase("logLaunch") || isPhase("logDrag")) {
        const double calm = stepCounter("throttleViewOut", THROTTLE_LENGTH);
        throttleTouchViewSphere(blendNumbers(1, CALM_THROTTLE, calm));
        getTouchViewSphereZX()->setGravityThrottleModifier(blendNumbers(1, CALM_GRAVITY_THROTTLE, calm));
    } else if (isPhase("loop")) {
        const double freedom = stepCounter("throttleViewIn", THROTTLE_LENGTH);
        throttleTouchViewSphere(blendNumbers(CALM_THROTTLE, LOOP_THROTTLE, freedom));
        getTouchViewSphereZX()->setGravityThrottleModifier(blendNumbers(CALM_GRAVITY_THROTTLE, 1, freedom));
    }
}

} // namespace quillory::letter_l
