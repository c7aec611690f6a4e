// The lizard walks off along a row of logs, and the camera pulls away to show the loop.
#include "letters/l/letter_l.h"

#include "runtime/system_config.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

namespace quillory::letter_l {
namespace {

constexpr int LOG_INTRO_LENGTH = 120;
constexpr int LOOP_LABEL_DELAY = 60;

// Shares of the logs' intro: when the lizard starts to answer a pull, and when the zoom may start.
constexpr double PULL_FROM = 0.3;
constexpr double ZOOM_FROM = 2.0 / 3;

/// Let go outside this range of strides, the lizard walks on by itself.
constexpr FloatPair PERCH_RANGE{-1, 0.5};

/// The strides over which the logs grow round.
constexpr FloatPair ROUNDING_STRIDES{0.25, 1};

// Shares of the zoom: until when the camera eases the lizard back to the middle, and from when it pulls away.
constexpr double RECENTRE_UNTIL = 0.25;
constexpr double PULL_AWAY_FROM = 0.2;
constexpr double CAMERA_EASING = 0.5;

/// Slow devices drop frames, so their lizards take longer steps and their zoom takes fewer.
double defaultWalkSpeed() {
    switch (SystemConfig::iPadEquivalent) {
    case 2: return SystemConfig::isPhoneOrPod ? 20 : 15;
    case 3: return 15;
    case 4: return 12.5;
    default: return 10;
    }
}

int loopZoomLength() {
    if (SystemConfig::iPadEquivalent < 4) return 120;
    return SystemConfig::iPadEquivalent == 4 ? 180 : 240;
}

} // namespace

void LetterL::beginLoopIntro() {
    _defaultContent->removePart(_logHandler->getLog());
    _multiLogHandler->initLogPositions(_logHandler->getLog().motion());
    doLoopStep();
    _stridesWalked = _lastStepProg = firstLizard().getStepProgress();
    _trackingOffsetCenter = getLizardTrackingOffset();
    _loop->setAllLizardTouchesActive(true);
}

void LetterL::stepLoopIntro() {
    if (!checkFlag("doSwap")) stepLogIntro();
    stepFirstStrides();
    if (getCounterProg("logIntro") > ZOOM_FROM && checkFlag("walkHasBegun")) stepLoopZoom();

    if (checkFlag("doSwap")) {
        stepLoop();
    } else {
        doLoopStep();
        // With the row of logs to itself, the first lizard goes at double pace.
        firstLizard().step();
        _loop->renderFirstLizardOnly(_finalViewTransform);
        _multiLogHandler->stepHandlers();
        _multiLogHandler->customRender(_finalViewTransform);
    }
    _foreLizardContainer->updateDepths();
    if (counterComplete("loopZoom")) advancePhase();
}

void LetterL::stepLogIntro() {
    const double prog = stepCounter("logIntro", LOG_INTRO_LENGTH);
    _multiLogHandler->stepIntroHandlers(prog);
    _loop->setLizardDragFactor(curveScurve(fractionBetween(PULL_FROM, 1, prog)));
}

void LetterL::stepFirstStrides() {
    const double stepProg = firstLizard().getStepProgress();
    if (!firstLizard().isBeingDragged() && !PERCH_RANGE.isBetween(stepProg) && passFlag("walkHasBegun")) {
        _loop->setDefaultWalkSpeed(defaultWalkSpeed());
        _trackingOffset = getLizardTrackingOffset();
        deactivateLabel("lizard");
    }
    _stridesWalked += std::abs(stepProg - std::exchange(_lastStepProg, stepProg));
    firstLizard().blendFormForWalkIntro(clampToUnit(_stridesWalked));
}

/// The row of logs grows round and gives way to the loop's rungs; only then does the camera pull away.
void LetterL::stepLoopZoom() {
    double prog = 0;
    if (checkFlag("doSwap")) {
        prog = stepCounter("loopZoom", loopZoomLength());
        firstLizard().setSoundProg(1 - prog / 2);
        sustainSound("loop.bg", prog);
    } else {
        const double roundness = clampToUnit(ROUNDING_STRIDES.getProgBetween(std::abs(_lastStepProg)));
        _multiLogHandler->blendLogs(roundness);
        if (roundness == 1 && passFlag("doSwap")) _multiLogHandler->swapLogs();
    }
    followFirstLizard(prog);
    setZoom(fractionBetween(PULL_AWAY_FROM, 1, prog));
}

void LetterL::followFirstLizard(double zoomProg) {
    const double recentring = curveScurve(curveEaseIn(fractionBetween(0, RECENTRE_UNTIL, zoomProg)));
    const Point2d lead =
        blendPoint2d(_trackingOffset, _trackingOffsetCenter, recentring) - getLizardTrackingOffset();
    const LetterPose& perched = getPose("lizard");
    _lizardTrackingPose.offX = blendNumbers(_lizardTrackingPose.offX, perched.offX - lead.x, CAMERA_EASING);
    _lizardTrackingPose.offY = blendNumbers(_lizardTrackingPose.offY, perched.offY - lead.y, CAMERA_EASING);
}

Point2d LetterL::getLizardTrackingOffset() const {
    const LetterPose& perched = getPose("lizard");
    return Point2d{perched.offX, perched.offY} - firstLizard().getCenterPoint().vPoint() * _poseData.zoom;
}

void LetterL::setZoom(double zoom) {
    _loop->setPathIntroProg(curveScurve(zoom));
    _loop->setPathFadeInProg(zoom);
    setPoseBlend(curveScurve((zoom + curveEaseOut(zoom)) / 2), _lizardTrackingPose, getPose("loop"));
}

void LetterL::initStepLoop() {
    firstLizard().addToContainer(*_loop);
    _loop->updateDepths();
    activateLabel("loop", LOOP_LABEL_DELAY);
}

void LetterL::stepLoop() {
    doLoopStep();
    _loop->renderLoopAndLizards(_finalViewTransform);
}

void LetterL::doLoopStep() {
    _loopAnchorPoint->customLocate(_finalViewTransform);
    _loop->step(_finalViewTransform);
}

} // namespace quillory::letter_l
