/*
 * Carries one hand through gestures, each a timed blend from the state the hand is in to a state
 * it must reach. An init call stores both ends and a length; `step` then advances the counter,
 * derives position and velocity, moves a closed hand's ball along and tells the owner when the
 * time is up. The owner can begin the next gesture from within that callback. Holding and tossing
 * act on the ball of an earlier catch, so `initCatch` must come first.
 */
#include "letters/j/juggle/juggle_hand.h"

#include "runtime/random.h"
#include "timing/curves.h"

namespace quillory::letter_j {

namespace {

constexpr double TOP_SPEED = 10;
constexpr double REACTION_TIME = 5;
constexpr double RESET_SPEED_UP = 3;

constexpr double HOLD_LENGTH = 120;
constexpr double WAVER_RATE = 0.0025; ///< Turns a frame.
constexpr double WAVER_RADIUS = 10;

// A ball is let go on the inside and caught on the outside, so that the two streams pass each other.
constexpr double TOSS_OFFSET = 100;
constexpr double TOSS_JITTER = 30;
constexpr double LANDING_OFFSET = 75;
constexpr double LANDING_JITTER = 50;

// The powers for `carry`.
constexpr double CATCH_CARRY = 0.3;
constexpr double SHORT_CARRY = 0.5;
constexpr double LONG_CARRY = 0.6;

/// For how many frames a velocity counts: all of them at first, then ever fewer.
double carry(double frames, double power) {
    // Below one frame the count itself is the smaller, so the hand sets off at its full velocity;
    // later the power wins. With a power of 0.5, 0.25 stays 0.25 but 16 becomes 4.
    return std::min(frames, std::pow(frames, power));
}

} // namespace

JuggleHand::JuggleHand(Point2d basePos, double juggleHeight, double grav, double ballRadius,
                       GestureCallback onGestureComplete)
    : ballR(ballRadius), _basePos(basePos), _juggleHeight(juggleHeight), _grav(grav),
      _onGestureComplete(std::move(onGestureComplete)) {}

void JuggleHand::initGesture(Mode mode, Point2d endPos, Point2d endVel, double length) {
    _currMode = mode;
    _initState = _currState;
    _endState = {endPos, endVel, _grav};
    _gestureCounter.resetWithMaxVal(length);
}

// The hand arrives together with the ball and at its velocity. Call this once `catchIsFeasible`
// has said yes, for a ball that never comes down to that height would make the length NaN.
void JuggleHand::initCatch(JuggleBall& ball) {
    _catchTarget = &ball;
    const BallState landing = ball.getEndStateAtY(_juggleHeight);
    initGesture(Mode::Catch, landing.getPos(), landing.getVel(), ball.getTimeUntilEndStateAtY(_juggleHeight));
}

void JuggleHand::initHold() {
    _catchTarget->setBeingControlled(true);
    _catchTarget->throwTarget = nullptr;
    initGesture(Mode::Hold, _basePos, {}, HOLD_LENGTH);
}

void JuggleHand::initFree(double driftLength) {
    _catchTarget = nullptr;
    initGesture(Mode::Free, _basePos, {}, driftLength);
}

void JuggleHand::initTossToHand(JuggleHand& hand, Timing timing) {
    _catchTarget->throwTarget = &hand;
    initToss(hand._basePos.x, timing);
}

void JuggleHand::initToss(double targetX, Timing timing) {
    _catchTarget->setBeingControlled(true);
    // Zero when the hand throws to itself, which drops both offsets and sends the ball almost
    // straight up.
    const int direction = (targetX > _basePos.x) - (targetX < _basePos.x);
    const double releaseX = _basePos.x + randomPlusMinus(TOSS_JITTER) + TOSS_OFFSET * direction;
    const double landingX = targetX + randomPlusMinus(LANDING_JITTER) + LANDING_OFFSET * direction;
    // This upward speed brings the ball back to its release height after `timing.air` frames: a
    // gravity of -0.4 and 90 frames give 18.
    const Point2d releaseVel{(landingX - releaseX) / timing.air, -0.5 * timing.air * _grav};
    initGesture(Mode::Toss, {releaseX, _basePos.y}, releaseVel, timing.gesture);
}

void JuggleHand::step(double frames) {
    if (_currMode == Mode::Free) return stepFree(frames);

    stepGesture(frames);
    if (isClosed()) _catchTarget->setPos(getPos());
    if (_currMode == Mode::Hold || !_gestureCounter.isComplete()) return;
    // Must precede the callback, where the owner may let go of `_catchTarget`.
    if (_currMode == Mode::Toss) launchBall();
    _onGestureComplete(*this, _gestureOverrun);
}

void JuggleHand::stepFree(double frames) {
    _resetCounter.booStep(_resettingToEndPosition);
    // The owner may step the hand again from the callback; this return ends that round and keeps a
    // finished drift from being reported twice.
    if (_gestureCounter.isComplete()) return;
    stepGesture(frames + RESET_SPEED_UP * curveEaseIn(_resetCounter.getProg()));
    if (_gestureCounter.isComplete()) _onGestureComplete(*this, _gestureOverrun);
}

void JuggleHand::stepGesture(double frames) {
    if (frames == 0) return;
    // Taken before the counter moves: a whole frame from 44.4 of 45 overruns by 0.4. The hand has
    // then moved for only 0.6 of a frame, and its velocity is derived over that, or a ball would
    // be launched too slowly.
    _gestureOverrun = _gestureCounter.getCount() + 1 - _gestureCounter.maxVal;
    _gestureCounter.step(frames);

    const Point2d pos =
        blendPoint2d(_initState.getPos(), _endState.getPos(), curveScurve(getGestureProgress())) +
        getMomentum();
    if (_currMode == Mode::Hold) return _currState.setPosAndDeriveVel(pos + stepWaver(frames), frames);
    _currState.setPosAndDeriveVel(pos, frames < 1 ? frames : 1 - std::max(_gestureOverrun, 0.0));
}

/// How far the velocities at the gesture's two ends carry the hand off its straight way.
Point2d JuggleHand::getMomentum() const {
    const double prog = getGestureProgress();
    const double done = _gestureCounter.getCount();
    const double left = _gestureCounter.maxVal - done;
    const Point2d initVel = _initState.getVel();
    const Point2d endVel = _endState.getVel();

    switch (_currMode) {
    case Mode::Catch:
        if (prog < 0.5) return initVel * (carry(done, SHORT_CARRY) * (1 - curveScurve(2 * prog)));
        // Minus, because the hand must still lie behind its goal to reach it at this velocity.
        // With no frames left the term is zero, so the hand ends exactly on the spot.
        return endVel * (-carry(left, CATCH_CARRY) * curveScurve(2 * prog - 1));
    case Mode::Toss:
        return blendPoint2d(initVel * carry(done, LONG_CARRY), endVel * -carry(left, LONG_CARRY),
                            curveScurve(curveEaseIn(prog)));
    case Mode::Free: return initVel * (carry(done, LONG_CARRY) * (1 - curveScurve(prog)));
    case Mode::Hold: return initVel * (carry(done, SHORT_CARRY) * (1 - curveScurve(prog)));
    }
    return {};
}

Point2d JuggleHand::stepWaver(double frames) {
    _waverProg += WAVER_RATE * frames;
    return polarToPoint(WAVER_RADIUS * curveEaseIn(getGestureProgress()), TWO_PI * _waverProg);
}

void JuggleHand::launchBall() {
    _catchTarget->launch(getPos(), getVel());
    _catchTarget->setBeingControlled(false);
}

double JuggleHand::getDistTravellableInTime(double frames) {
    // Thirty frames give 10 * (30 - 5) = 250; fewer than 5 give a negative reach, so even a catch
    // at no distance is refused.
    return TOP_SPEED * (frames - REACTION_TIME);
}

/// A ball that never reaches the juggling height answers NaN, and so fails the comparison.
bool JuggleHand::catchIsFeasible(const JuggleBall& ball, double margin) const {
    const double distance = std::abs(ball.getEndStateAtY(_juggleHeight).getPos().x - getPos().x);
    return getDistTravellableInTime(ball.getTimeUntilEndStateAtY(_juggleHeight) - margin) > distance;
}

bool JuggleHand::throwIsFeasibleWithin(double frames) {
    return getDistTravellableInTime(frames) > TOSS_OFFSET;
}

} // namespace quillory::letter_j
