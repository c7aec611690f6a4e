/*
 * Decides, frame by frame, what hands and balls do next. Falling balls are offered to hands; a
 * finished catch becomes a hold or another toss, and a finished toss leaves the hand free. Touches
 * and finished gestures come in as callbacks. Whether the cascade is running is not stored but
 * read from the balls' `throwTarget`, the hands' gestures and the pause flag. To wind down, balls
 * are first marked for a final toss and then thrown away from the hands.
 */
#include "letters/j/juggle/juggle_model.h"

#include "runtime/short_cuts.h"
#include "runtime/system_config.h"

namespace quillory::letter_j {

namespace {

using Mode = JuggleHand::Mode;

constexpr double GRAVITY = -0.4;
constexpr double TOSS_GESTURE_LENGTH = 45;
constexpr double TOSS_AIR_TIME = 90;
constexpr double TOSS_AIR_TIME_PHONE = 80;
constexpr double FINAL_AIR_TIME_FACTOR = 1.25;
constexpr double FINAL_TOSS_REACH = 2.0 / 3; ///< Of the way from the middle to the hand.
constexpr double DRIFT_LENGTH = 60;
constexpr double FINAL_DRIFT_LENGTH = 120;

// Sending back a ball that has come to rest at the floor's end.
constexpr double NUDGE_SPEED = 0.3;
constexpr FloatPair RETURN_HEIGHT{50, 80};
constexpr FloatPair RETURN_SPEED{4, 6};

// Less air means a lower throw: at a gravity of -0.4, 90 frames rise 405 and 80 frames 320.
JuggleHand::Timing normalToss() {
    return {TOSS_GESTURE_LENGTH, SystemConfig::isPhoneOrPod ? TOSS_AIR_TIME_PHONE : TOSS_AIR_TIME};
}

double driftLengthAfter(const JuggleBall& ball) {
    return ball.readyForFinalToss ? FINAL_DRIFT_LENGTH : DRIFT_LENGTH;
}

} // namespace

JuggleModel::JuggleModel(const Setup& setup)
    : _setup(setup), _grav(GRAVITY * setup.gravityFactor), _toss(normalToss()) {}

Ref<JuggleHand> JuggleModel::addHand(double x, double yOffset) {
    return _hands.push(make<JuggleHand>(Point2d{x, _setup.juggleHeight + yOffset}, _setup.juggleHeight, _grav,
                                        _setup.ballRadius, bind(&JuggleModel::onHandEvent)));
}

Ref<JuggleBall> JuggleModel::addBall(double x, double yOffset) {
    return _balls.push(make<JuggleBall>(Point2d{x, _setup.juggleHeight + yOffset}, _grav, _setup.ballRadius,
                                        bind(&JuggleModel::onBallEvent)));
}

void JuggleModel::step() {
    // Hands go first, so that a ball let go in this frame still flies for the rest of it.
    for (const auto& hand : _hands)
        hand->step(1);
    for (const auto& ball : _balls)
        stepBall(*ball);

    if (_restlessCounter.stepAndRepeat()) tossRandomHeldBall();
}

void JuggleModel::stepBall(JuggleBall& ball) {
    ball.step();
    if (ball.isFree()) {
        checkBounds(ball);
        stepFreeBall(ball);
    }
    ball.isJuggling = ball.isBeingControlled() || ball.throwTarget || ballIsClaimedByHand(ball);
}

void JuggleModel::checkBounds(JuggleBall& ball) const {
    if (!ball.isOnFloor() || pointLength(ball.getVel()) >= 1) return;
    for (const int outward : {1, -1}) {
        // For an end at 400 and a radius of 30, a ball at 440 is wholly past it and is thrown back
        // in from 430; one at 380 only gets a push inward. An infinite end is never near, so the
        // default floor does nothing.
        const double end = outward == 1 ? _setup.floor.b : _setup.floor.a;
        const double beyond = (ball.getPos().x - end) * outward;
        if (beyond > ball.r) {
            const Point2d start{end + ball.r * outward, RETURN_HEIGHT.getBlend(randomFraction())};
            return ball.launch(start, {-outward * RETURN_SPEED.getBlend(randomFraction()), 0});
        }
        if (beyond > -ball.r) return ball.setVel(ball.getVel() + Point2d{-outward * NUDGE_SPEED, -_grav});
    }
}

void JuggleModel::stepFreeBall(JuggleBall& ball) {
    const bool isRising = ball.getVel().y >= 0;
    // A rising ball is not offered around, but one with a target is checked against its hand even
    // on the way up, so that a full hand can make room early.
    if (!isRising && !ballIsClaimedByHand(ball)) pairFreeBallWithHand(ball);
    if (!ball.throwTarget) return;

    if (std::isnan(ball.getTimeUntilEndStateAtY(_setup.juggleHeight)))
        ball.throwTarget = nullptr;
    else
        resolveBallFallingTowardsHand(ball, *ball.throwTarget);
}

/// Offers the ball to the hand on whose side it will come down.
void JuggleModel::pairFreeBallWithHand(JuggleBall& ball) {
    const double landingX = ball.getEndStateAtY(_setup.juggleHeight).getPos().x;
    for (const auto& hand : _hands) {
        // The product is positive only when both lie on the same side of the middle: -200 and 150
        // do not match. A NaN landing fails as well.
        if (hand->getBasePos().x * landingX > 0) resolveBallFallingTowardsHand(ball, *hand);
    }
}

void JuggleModel::resolveBallFallingTowardsHand(JuggleBall& ball, JuggleHand& hand) {
    if (hand.currMode() == Mode::Hold) return makeRoomFor(ball, hand);
    if (hand.currMode() == Mode::Free && !ball.offscreen && !ball.inactive && hand.catchIsFeasible(ball))
        hand.initCatch(ball);
}

/// A full hand throws its ball in half the time that it has left. This is what starts the cascade.
void JuggleModel::makeRoomFor(const JuggleBall& ball, JuggleHand& hand) {
    const double time = ball.getTimeUntilEndStateAtY(_setup.juggleHeight) / 2;
    // Needs more than 15 frames, so a ball due in 30 or fewer comes too late. One due in 80 gives
    // the held ball a toss of 40, which leaves 40 for the catch.
    if (!JuggleHand::throwIsFeasibleWithin(time)) return;
    if (ball.readyForFinalToss)
        doFinalToss(hand);
    else if (_hands.count() > 1)
        hand.initTossToHand(otherHand(hand), {time, _toss.air});
}

void JuggleModel::tossRandomHeldBall() {
    const int count = _hands.count();
    const int first = ShortCuts::getRandom(count);
    for (int i = 0; i < count; ++i) {
        JuggleHand& hand = *_hands[(first + i) % count];
        if (hand.currMode() == Mode::Hold)
            return hand.initTossToHand(*ShortCuts::getRandomFromArray(_hands), _toss);
    }
}

void JuggleModel::cancelCatchesOf(const JuggleBall& ball) {
    for (const auto& hand : _hands) {
        // Holds and tosses are broken off too, so a child can take a ball out of a hand.
        if (hand->getCatchTarget() == &ball) hand->initFree(driftLengthAfter(ball));
    }
}

void JuggleModel::onBallEvent(JuggleBall& ball, JuggleBall::Event event) {
    _restlessCounter.reset();
    if (event == JuggleBall::Event::TouchBegin) {
        ball.beginDrag();
        cancelCatchesOf(ball);
    } else if (ball.isDragging()) { // A second finger may lift when the ball is long since back in a hand.
        ball.endDrag();
        // Done at once, since a ball let go upward would otherwise wait until it falls.
        pairFreeBallWithHand(ball);
    }
}

void JuggleModel::onHandEvent(JuggleHand& hand, double overrun) {
    _restlessCounter.reset();
    if (hand.currMode() == Mode::Toss) {
        // The ball has yet to take this frame's step.
        JuggleBall& ball = *hand.getCatchTarget();
        // An overrun of 0.4 gives -0.6, the part of the frame that the ball spent in the hand.
        ball.setLaunchDeficit(overrun - 1);
        hand.initFree(driftLengthAfter(ball));
    } else if (hand.currMode() == Mode::Catch) {
        onCatchComplete(hand);
    }
    // Spends the rest of the frame on the new gesture, so that the rhythm does not slip.
    hand.step(overrun);
}

void JuggleModel::onCatchComplete(JuggleHand& hand) {
    JuggleBall& ball = *hand.getCatchTarget();
    ball.firstCatchFlag = true;
    if (!isJuggling()) return hand.initHold();
    if (ball.readyForFinalToss) return doFinalToss(hand);

    const double extra = getSpeedMod(ball) / 2;
    hand.initTossToHand(otherHand(hand), {_toss.gesture + extra, _toss.air + extra});
}

int JuggleModel::getHandIndexForBall(const JuggleBall& ball) const {
    for (int i = 0; i < _hands.count(); ++i) {
        if (_hands[i]->getCatchTarget() == &ball) return i;
    }
    return -1;
}

int JuggleModel::numBallsHeld() const {
    return std::ranges::count(_hands, Mode::Hold, &JuggleHand::currMode);
}

bool JuggleModel::ballIsBeingTossed(const JuggleBall& ball) const {
    return std::ranges::any_of(_hands, [&](const auto& hand) {
        return hand->currMode() == Mode::Toss && hand->getCatchTarget() == &ball;
    });
}

bool JuggleModel::isJuggling() const {
    const auto isInPlay = [&](const auto& ball) { return ball->throwTarget || ballIsBeingTossed(*ball); };
    return !_jugglePaused && std::ranges::count_if(_balls, isInPlay) == CASCADE_SIZE;
}

/// How far round the cascade a ball is. Each hand's half is two thirds flight to it and one third toss.
double JuggleModel::getProgForBall(const JuggleBall& ball) const {
    if (ballIsBeingTossed(ball)) {
        const int hand = getHandIndexForBall(ball);
        // Hand 1 halfway through its toss gives 0.5 + 0.333 + 0.083 = 0.917; a ball halfway
        // through its flight to hand 0 gives 0.167.
        return hand / 2.0 + 1.0 / 3 + _hands[hand]->getGestureProgress() / 6;
    }
    if (!ball.throwTarget) return 0;
    const int hand = ball.throwTarget.get() == _hands[0].get() ? 0 : 1;
    return hand / 2.0 + ball.getLaunchTime() / ball.getTotalTimeUntilEndStateAtY(_setup.juggleHeight) / 3;
}

/// The frames by which a ball should fall back to lie midway between its two neighbours.
double JuggleModel::getSpeedMod(const JuggleBall& ball) const {
    const double own = getProgForBall(ball);
    double furthestAhead = 0;
    double furthestBehind = 0;
    for (const auto& other : _balls) {
        const double lead = getProgForBall(*other) - own;
        const double ahead = wrapToUnit(lead);
        furthestAhead = std::max(furthestAhead, ahead);
        // The ball itself is 0 ahead and must not count as a whole round behind. Even spacing, at
        // 1/3 and 2/3, sums to 2/3 - 2/3 = 0; others at 0.3 and 0.6 sum to 0.6 - 0.7 = -0.1, which
        // with 135 frames of toss and flight returns 6.75.
        if (ahead > 0) furthestBehind = std::min(furthestBehind, ahead - 1);
    }
    return (furthestAhead + furthestBehind) * -0.5 * (_toss.gesture + _toss.air);
}

void JuggleModel::breakCycles() {
    for (const auto& ball : _balls) {
        // What remains are balls in the air with a hand on its way. Marking them inactive keeps
        // the hands from reaching for them again.
        if (ball->isBeingControlled() || !ballIsClaimedByHand(*ball)) continue;
        cancelCatchesOf(*ball);
        ball->setFree();
        ball->inactive = true;
    }
}

void JuggleModel::initFinalTosses() {
    for (const auto& ball : _balls) {
        if (ball->isDragging())
            ball->inactive = true;
        else
            ball->readyForFinalToss = true;
    }
}

void JuggleModel::stepFinalTosses() {
    for (const auto& hand : _hands) {
        if (hand->currMode() == Mode::Hold)
            doFinalToss(*hand);
        else if (hand->currMode() == Mode::Free)
            hand->setResettingToEndPosition(true);
    }
}

void JuggleModel::doFinalToss(JuggleHand& hand) const {
    // Aims inward of the hand: from a base at 300 the target is 200, so before jitter the ball
    // leaves at 200 and comes down at 125.
    hand.initToss(FINAL_TOSS_REACH * hand.getBasePos().x, {_toss.gesture, FINAL_AIR_TIME_FACTOR * _toss.air});
    JuggleBall& ball = *hand.getCatchTarget();
    ball.inactive = true;
    ball.readyForFinalToss = false;
    ball.doingFinalToss = true;
}

bool JuggleModel::allBallsInactive() const {
    // Also true when there are no balls.
    return std::ranges::all_of(_balls, &JuggleBall::inactive);
}

} // namespace quillory::letter_j
