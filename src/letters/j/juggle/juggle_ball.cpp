/*
 * Moves a ball by one frame: toward the finger, along its flight, or not at all while a hand
 * controls it. A flight is worked out anew from its launch state and the time since, so a lasting
 * change of course has to go through launch(); setPos() alone is overwritten by the next flying
 * step.
 */
#include "letters/j/juggle/juggle_ball.h"

#include "sound/sound_shortcuts.h"

namespace quillory::letter_j {

namespace {

constexpr double DRAG_FOLLOW_RATE = 0.5;
constexpr double BOUNCE = 0.5;

} // namespace

JuggleBall::JuggleBall(Point2d pos, double grav, double radius, EventCallback onEvent)
    : r(radius), _launchState(pos, {}, grav), _currState(_launchState), _onEvent(std::move(onEvent)) {}

void JuggleBall::step() {
    if (_dragging)
        followFinger();
    else if (!_controlled)
        fly();
}

void JuggleBall::followFinger() {
    const Point2d finger = _getDragPoint();
    setPos(blendPoint2d(getPos(), {finger.x, std::max(finger.y, r)}, DRAG_FOLLOW_RATE));
}

void JuggleBall::fly() {
    ++_launchTime;
    const double timeToFloor = getTotalTimeUntilEndStateAtY(r);
    // A flight of less than a frame is over, and the ball rests at its launch state.
    if (!hasFlightLeft()) {
        _launchTime = 0;
    } else if (_launchTime > timeToFloor) {
        // The landing becomes a new launch: a velocity of (4, -10) turns into (2, 5), and the time
        // left over after the impact carries on.
        _launchState = _launchState.getStateAtTime(timeToFloor);
        _launchState.setVel(scalePointY(_launchState.getVel(), -1) * BOUNCE);
        _launchTime -= timeToFloor;
    }
    _currState = _launchState.getStateAtTime(_launchTime);
}

void JuggleBall::launch(Point2d pos, Point2d vel) {
    _launchState.setPos(pos);
    _launchState.setVel(vel);
    _launchTime = 0;
    _currState = _launchState;
}

void JuggleBall::setBeingControlled(bool controlled) {
    if (controlled != _controlled) fireSound(controlled ? "juggle.catch" : "juggle.toss");
    _controlled = controlled;
}

void JuggleBall::setFree() {
    setBeingControlled(false);
    throwTarget = nullptr;
    _dragging = false;
}

void JuggleBall::beginDrag() {
    setFree();
    _dragging = true;
}

void JuggleBall::endDrag() {
    _dragging = false;
    launch(getPos(), getVel());
}

} // namespace quillory::letter_j
