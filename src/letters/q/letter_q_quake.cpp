/*
 * Runs the trembling of the letter and its bursting. During the buildup the herd leaves, the view
 * closes in, the cracks widen and stepRumble() shakes the letter, until a press after the wait
 * advances the phase. The quake phase then swaps the letter for the chunks of the QuakeHandler,
 * which fly apart while the pose goes over to the quilt's.
 */
#include "letters/q/ducks/duck_herd.h"
#include "letters/q/letter_q.h"
#include "letters/q/quake/quake_cracks.h"
#include "letters/q/quake/quake_handler.h"
#include "runtime/points.h"
#include "runtime/random.h"
#include "sound/sound_shortcuts.h"
#include "threedee/forms/three_dee_disc.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_q {

namespace {

constexpr int DUCK_DISPERSE_DELAY = 15;
constexpr double QUAKE_ZOOM_LENGTH = 180;
constexpr double WAIT_FOR_BREAK = 270;
constexpr double RUMBLE_BUILD_LENGTH = 15;
constexpr double QUAKE_VIEW_SHIFT_LENGTH = 55;
constexpr double QUAKE_LABEL_DELAY = 240;
constexpr double RUMBLE_KICK = 4;
constexpr double RUMBLE_DRAG = 0.25;
constexpr double RUMBLE_SPRING = 0.05;
constexpr double DROP_SOUND_SCALE = 0.1;

} // namespace

void LetterQ::initQuakeBuildup() {
    showLetter();
    _rumblePos = _rumbleVel = {};
    _quakeAng = 0;
    activateLabelOnce("quake", QUAKE_LABEL_DELAY);
    _defaultContent->addFgClip(_quakeCracks);
}

void LetterQ::stepQuakeBuildup() {
    if (!checkFlag("ducksDisperse") && stepCounterToComplete("duckDisperse", DUCK_DISPERSE_DELAY)) {
        _duckHerd->disperse();
        raiseFlag("ducksDisperse");
    }
    // The zoom takes 180 steps and the wait 270, so the view has reached the quake pose, from
    // which stepQuake() blends on, before a press can break the letter.
    const double zoom = stepCounter("quakeZoom", QUAKE_ZOOM_LENGTH);
    const double wait = stepCounter("waitForBreak", WAIT_FOR_BREAK);
    sustainSound("quake.tremble", wait);
    _quakeCracks->setProg(wait);
    stepRumble();

    // The letter sinks to the ground as the view draws near, and trembles all the while.
    if (_quakeDrop.step() && !_quakeDrop.atRest())
        fireSoundAtVolume("quake.bounce", std::abs(_quakeDrop.getVel()) * DROP_SOUND_SCALE);
    // Falls from 1 to 0 with the zoom and scales the drop and the ground alike, so letter and
    // shadow keep together: at 0.5 the ground lies at -80, and at 0 the letter is back at its
    // origin, give or take the rumble.
    const double lift = curveScurve(1 - zoom);
    _letter->setAX(_rumblePos.x);
    _letter->setAZ(_quakeDrop.getPos() * lift + _rumblePos.y);
    setPoseBlend(curveScurve(zoom), "ducks", "quake");
    updateLetter();

    // Half the pose's thickness, so the cracks lie on the face and not in the middle of the
    // letter.
    _quakeCracks->setAY(-0.5 * _poseData.thickness);
    _quakeCracks->locateAndRender(_finalViewTransform);
    _quackShadow->setAX(_rumblePos.x);
    _quackShadow->setAZ(GROUND * lift + _rumblePos.y);
    stepShadow();
    stepDucks();
}

/// Kicks in a new direction each frame, on a spring back to rest.
void LetterQ::stepRumble() {
    const double build = stepCounter("rumbleBuild", RUMBLE_BUILD_LENGTH);
    // Turns by 135 to 225 degrees, so a kick goes roughly against the one before. A quarter of the
    // velocity is kept, and an offset of 10 is pulled back by 0.5.
    _quakeAng += 3 * PI / 4 + randomFraction() * HALF_PI;
    _rumbleVel = _rumbleVel * RUMBLE_DRAG + polarToPoint(randomFraction() * RUMBLE_KICK, _quakeAng) * build +
                 _rumblePos * -RUMBLE_SPRING;
    _rumblePos += _rumbleVel;
}

void LetterQ::endQuakeBuildup() {
    deactivateLabel("quake");
    _defaultContent->removePart(*_quakeCracks);
    _defaultContent->removePart(*_quackShadow);
    _duckHerd->deactivate();
}

void LetterQ::initQuake() {
    hideLetter();
    _defaultContent->addFgClip(_quakeHandler);
    _quakeHandler->breakApart();
    fireSound("quake.burst");
    // Stepped at once, so the chunks are placed and drawn in the same step in which the letter
    // vanishes.
    stepQuake();
}

void LetterQ::stepQuake() {
    const double shift = stepCounter("quakeViewShift", QUAKE_VIEW_SHIFT_LENGTH);
    // The chunks can't be touched in the first half of the view shift, so a hasty tap doesn't cut
    // the burst short.
    _quakeHandler->setTouchActive(shift > 0.5);
    setPoseBlend(curveEaseOut(shift), "quake", "quilt");
    updatePedestal();
    _quakeHandler->setThickness(
        blendNumbers(getPose("quake").thickness, getPose("quilt").thickness, curveScurve(shift)));
    _quakeHandler->step();
    _quakeHandler->locateAndRender(getLetterTotalTransform());
}

void LetterQ::endQuake() {
    _defaultContent->removePart(*_quakeHandler);
    _quakeHandler->setTouchActive(false);
}

} // namespace quillory::letter_q
