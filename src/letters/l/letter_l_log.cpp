// The log: thrown out of the hatch, and dragged back to the letter.
#include "letters/l/letter_l.h"

#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

namespace quillory::letter_l {
namespace {

constexpr int HATCH_LENGTH = 30;
// Shutting is slower than opening: the 30 counts that open the hatch take 40 frames to run back at
// this rate.
constexpr double HATCH_CLOSING_RATE = -0.75;

/// The letter goes only this far toward its throwing pose.
constexpr double THROW_REACH = 0.5;

/// The log sets off this many frames after the hatch is this far open.
constexpr int LAUNCH_DELAY = 5;
constexpr double OPEN_ENOUGH = 0.2;

constexpr double PILLOW_X = -253;

} // namespace

void LetterL::initLogLaunch() {
    hideLetter();
    _defaultContent->addFgClip(_flexibleForm);
    _defaultContent->addFgClip(_logHole);
    _logHandler->launchLog(*_logMaskContentShell, *_defaultContent, LAUNCH_DELAY);
    fireSound("log.launch");
}

void LetterL::stepLogLaunch() {
    if (_logHandler->getEjectionComplete())
        raiseFlag("ejectionComplete");
    else
        _logHandler->updateLaunchPosAndAngle(_flexibleForm->getTipPosAng());

    // The progress read here is from the frame before, as stepHoleOpen moves the counter further
    // down. The flag, not the progress, then lets the log step, so it keeps moving when the hatch
    // falls back below the mark.
    if (getCounterProg("logHoleOpen") > OPEN_ENOUGH) raiseFlag("logLaunched");
    if (checkFlag("logLaunched")) _logHandler->step();
    stepHoleOpen(hatchShouldBeOpen());
    updateFormAndLog();
    if (_logHandler->readyForDrag()) advancePhase();
}

// A finger on the letter holds the hatch open. Without one, a hatch that has begun to open carries
// on until the ejection is complete, and one still at 0 stays shut.
bool LetterL::hatchShouldBeOpen() const {
    return _letterTouchHandler->isEngaged() ||
           (getCounterProg("logHoleOpen") > 0 && !checkFlag("ejectionComplete"));
}

void LetterL::stepHoleOpen(bool open) {
    if (open != std::exchange(_hatchIsOpening, open)) fireSound("log.hatch.swing");

    // Read before the counter moves, so that the sound of shutting comes on the frame that reaches
    // 0, and not while the hatch rests there.
    const bool wasAjar = getCounterVal("logHoleOpen") > 0;
    const double prog = stepCounter("logHoleOpen", HATCH_LENGTH, open ? 1 : HATCH_CLOSING_RATE);
    if (wasAjar && prog == 0) fireSound("hatch.shut");

    _logHole->setFlapAng(curveEaseOut(curveScurve(prog)) * PI);
    _flexibleForm->stepEmit(curveScurve(prog) * THROW_REACH);
}

void LetterL::updateFormAndLog() {
    _flexibleForm->updateRender(_finalViewTransform);
    _logHandler->updateRender(_finalViewTransform);
    _logHole->updateRender(_flexibleForm->getLeftHatchCornerCoords(),
                           _flexibleForm->getRightHatchCornerCoords(), _finalViewTransform);
    _logTouchTranslator->updateTransform(_finalViewTransform);
    _logHole->updateMask();
}

void LetterL::initLogDrag() {
    _logHandler->switchToDrag({_logTouchTranslator, _flexibleForm->getDragBarrier(), PILLOW_X});
}

void LetterL::stepLogDrag() {
    if (_logHandler->isBeingDragged()) _logHandler->restartDrift();
    // The hatch must be fully shut, as endLogDrag takes the hole off the stage. The return keeps
    // this phase from stepping the log again after the advance.
    if (_logHandler->readyForLazy() && getCounterVal("logHoleOpen") == 0 &&
        getCounterProg("zoomToLazy") > 0.5) {
        advancePhase({.force = true, .runStart = true});
        return;
    }
    _logHandler->step();
    stepHoleOpen(false);
    updateFormAndLog();
}

void LetterL::endLogDrag() {
    _logHole->cleanUpOpeningFromContainer();
    _defaultContent->removePart(*_logHole);
}

} // namespace quillory::letter_l
