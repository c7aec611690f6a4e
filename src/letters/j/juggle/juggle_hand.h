#pragma once

#include "letters/j/juggle/juggle_ball.h"
#include "timing/prog_counter.h"

namespace quillory::letter_j {

/// A hand in the juggler's plane. It moves by gestures, each of which keeps some of the momentum it began
/// with and eases into the motion it is to end with. Its owner chooses the next when one is complete.
class JuggleHand : public Object {
public:
    enum class Mode { Free, Catch, Hold, Toss };
    /// Told that the gesture of the present mode is complete, and by how much of a frame it was overrun.
    using GestureCallback = Invoker<void(JuggleHand&, double overrun)>;

    struct Timing {
        double gesture = 0;
        double air = 0;
    };

    JuggleHand(Point2d basePos, double juggleHeight, double grav, double ballRadius,
               GestureCallback onGestureComplete);

    void step(double frames);

    /// Meets the ball where and when it comes down through the juggling height.
    void initCatch(JuggleBall& ball);
    void initHold();
    void initFree(double driftLength);
    void initTossToHand(JuggleHand& hand, Timing timing);
    void initToss(double targetX, Timing timing);
    /// Hurries its drifts back to the base.
    void setResettingToEndPosition(bool resetting) { _resettingToEndPosition = resetting; }

    bool catchIsFeasible(const JuggleBall& ball, double margin = 0) const;
    static bool throwIsFeasibleWithin(double frames);

    Mode currMode() const { return _currMode; }
    bool isClosed() const { return _currMode == Mode::Hold || _currMode == Mode::Toss; }
    Point2d getPos() const { return _currState.getPos(); }
    Point2d getVel() const { return _currState.getVel(); }
    Point2d getBasePos() const { return _basePos; }
    /// The ball that it is catching, holding or tossing.
    JuggleBall* getCatchTarget() const { return _catchTarget.get(); }
    double getGestureProgress() const { return _gestureCounter.getProg(); }

    const double ballR;

private:
    static constexpr double RESET_RAMP_LENGTH = 10;

    static double getDistTravellableInTime(double frames);
    void initGesture(Mode mode, Point2d endPos, Point2d endVel, double length);
    void stepFree(double frames);
    void stepGesture(double frames);
    Point2d getMomentum() const;
    Point2d stepWaver(double frames);
    void launchBall();

    Point2d _basePos;
    double _juggleHeight = 0;
    double _grav = 0;
    GestureCallback _onGestureComplete;

    Mode _currMode = Mode::Free;
    Watch<JuggleBall> _catchTarget;
    BallState _currState{_basePos, {}, _grav};
    BallState _initState = _currState;
    BallState _endState = _currState;
    ProgCounter _gestureCounter{1};
    double _gestureOverrun = 0;
    double _waverProg = 0;
    bool _resettingToEndPosition = false;
    ProgCounter _resetCounter{RESET_RAMP_LENGTH};
};

} // namespace quillory::letter_j
