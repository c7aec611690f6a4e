/*
 * Runs the quilt phase: it fades the quilt in, lets the patches be touched after a short wait and
 * watches for the finished quilt. Once that has been seen, flags and counters lead a lone duck
 * through coming, quacking and leaving, while the quilt goes on being stepped and drawn.
 */
#include "letters/q/ducks/duck_herd.h"
#include "letters/q/letter_q.h"
#include "letters/q/quilt/quilt_handler.h"
#include "sound/sound_shortcuts.h"

namespace quillory::letter_q {

namespace {

constexpr int AUTO_SNAP_WAIT = 46;
constexpr double QUILT_FADE_IN = 60;
constexpr double QUILT_LABEL_DELAY = 90;
constexpr int PAUSE_FOR_DUCK = 100;
constexpr int DUCK_QUACK_WAIT = 120;
constexpr int DUCK_LEAVE_WAIT = 90;

} // namespace

void LetterQ::initQuilt() {
    // Pose and hidden letter are set here too, as the quilt bookmark may lead into this phase
    // without the quake.
    setCurrPose(getPose("quilt"));
    hideLetter();
    _defaultContent->addBgClip(_quiltHandler);
    _quiltHandler->initAutoSnap();
    fireSound("quilt.intro");
}

void LetterQ::stepQuilt() {
    if (stepCounterToComplete("autoSnapWait", AUTO_SNAP_WAIT)) _quiltHandler->setTouchActive(true);
    _quiltHandler->setFadeIn(stepCounter("quiltFadeIn", QUILT_FADE_IN));
    _quiltHandler->step();
    _quiltHandler->render();
    if (_quiltHandler->introComplete()) activateLabelOnce("quilt", QUILT_LABEL_DELAY);

    // The flag latches: a patch pulled out later neither stops the duck nor lets the sound play a
    // second time.
    if (!checkFlag("quiltSolved") && _quiltHandler->isAssembled()) {
        fireSound("quilt.complete");
        raiseFlag("quiltSolved");
    }
    if (!checkFlag("quiltSolved") || !stepCounterToComplete("pauseForDuck", PAUSE_FOR_DUCK)) return;
    if (passFlag("initLoneDuck")) {
        _loneDuck->activate(*_defaultContent);
        _loneDuck->gather();
    }
    stepLoneDuck();
}

/// It comes to look at the finished quilt, quacks, and goes.
void LetterQ::stepLoneDuck() {
    if (checkFlag("loneDuckComplete")) return;
    _loneDuckTrackPoint->customLocate(_finalViewTransform);
    _loneDuck->step(_loneDuckTrackPoint->pPoint());
    _loneDuck->updateRender(_finalViewTransform);
    _defaultContent->updateDepths();

    // The prompt is given once, and the method stops here until the quack has been counted; the 90
    // steps before leaving start after that.
    if (_loneDuck->getNumQuacks() < 1) {
        if (stepCounterToComplete("duckQuack", DUCK_QUACK_WAIT) && passFlag("quackPrompted"))
            _loneDuck->respondToQuack();
        return;
    }
    if (!stepCounterToComplete("duckLeave", DUCK_LEAVE_WAIT)) return;
    _loneDuck->disperse();
    // The flag is raised only when the duck has reached the end of its path, and then ends the
    // stepping above.
    if (_loneDuck->allAtEndOfPaths() && passFlag("loneDuckComplete")) _loneDuck->deactivate();
}

void LetterQ::endQuilt() {
    _defaultContent->removePart(*_quiltHandler);
}

} // namespace quillory::letter_q
