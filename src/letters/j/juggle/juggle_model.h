#pragma once

#include "geometry/pairs.h"
#include "letters/j/juggle/juggle_hand.h"
#include "runtime/array.h"

namespace quillory::letter_j {

/// The juggler's mind: when a hand catches, holds or tosses, and to where. Three balls settle into an even
/// cascade; fewer are held, and thrown up now and then.
class JuggleModel : public Object {
public:
    struct Setup {
        double juggleHeight = 0; ///< Where hands stand, catch and let go.
        double gravityFactor = 1;
        double ballRadius = 0;
        FloatPair floor{-INF, INF}; ///< A ball that comes to rest beyond these is sent back.
    };

    static constexpr int CASCADE_SIZE = 3;

    explicit JuggleModel(const Setup& setup);

    /// Both are placed from the juggling height. Two hands stand on either side of x = 0.
    Ref<JuggleHand> addHand(double x, double yOffset);
    Ref<JuggleBall> addBall(double x, double yOffset);
    void step();

    const Array<Ref<JuggleBall>>& getBalls() const { return _balls; }
    const Array<Ref<JuggleHand>>& getHands() const { return _hands; }
    /// The hand that is catching, holding or tossing the ball, or -1.
    int getHandIndexForBall(const JuggleBall& ball) const;
    int numBallsHeld() const;
    bool isJuggling() const;
    void setJugglePaused(bool paused) { _jugglePaused = paused; }

    /// Lets every ball fall that a hand is reaching for.
    void breakCycles();
    void initFinalTosses();
    /// Holding hands throw their ball away, and free ones hurry home.
    void stepFinalTosses();
    bool allBallsInactive() const;

private:
    static constexpr double RESTLESS_AFTER = 300;
    static constexpr double RESTLESS_VARIATION = 300;

    void stepBall(JuggleBall& ball);
    void checkBounds(JuggleBall& ball) const;
    void stepFreeBall(JuggleBall& ball);
    void pairFreeBallWithHand(JuggleBall& ball);
    void resolveBallFallingTowardsHand(JuggleBall& ball, JuggleHand& hand);
    void makeRoomFor(const JuggleBall& ball, JuggleHand& hand);
    void tossRandomHeldBall();
    void doFinalToss(JuggleHand& hand) const;
    void cancelCatchesOf(const JuggleBall& ball);

    void onBallEvent(JuggleBall& ball, JuggleBall::Event event);
    void onHandEvent(JuggleHand& hand, double overrun);
    void onCatchComplete(JuggleHand& hand);

    JuggleHand& otherHand(const JuggleHand& hand) const { return *_hands[_hands[0].get() == &hand ? 1 : 0]; }
    bool ballIsClaimedByHand(const JuggleBall& ball) const { return getHandIndexForBall(ball) >= 0; }
    bool ballIsBeingTossed(const JuggleBall& ball) const;
    double getProgForBall(const JuggleBall& ball) const;
    double getSpeedMod(const JuggleBall& ball) const;

    Setup _setup;
    double _grav = 0;
    JuggleHand::Timing _toss;
    Array<Ref<JuggleBall>> _balls;
    Array<Ref<JuggleHand>> _hands;
    CounterWithVariation _restlessCounter{RESTLESS_AFTER, RESTLESS_VARIATION};
    bool _jugglePaused = false;
};

} // namespace quillory::letter_j
