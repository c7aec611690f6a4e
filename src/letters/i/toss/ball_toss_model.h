#pragma once

#include "runtime/points.h"

namespace quillory::letter_i {

/// A ball that two players bounce to each other for ever. Places are an x from the middle and a height, and
/// a player is known by the side it stands on, -1 or 1.
class BallTossModel {
public:
    enum Mode { CATCH, TOSS };
    static constexpr double TOSS_DIST_X = 20;

    explicit BallTossModel(double ballRadius);

    /// True on the frame of the bounce.
    bool step();

    Point2d getPos() const { return _pos; }
    Mode getMode() const { return _mode; }
    /// The side that the ball is flying to, or is held on.
    int getDir() const { return _tossDir; }
    /// 0 at the throw, 0.5 at the bounce and 1 at the catch.
    double getTossProg() const { return _tossProg; }
    /// The share of a toss that passes in a frame.
    double getStepRate() const { return _stepRate; }
    double getBallSpinRate() const { return _spinRate; }
    /// Falls from 1 to 0 while that player gives way to the caught ball, and is 0 otherwise.
    double getCushionProg(int dir) const;

    static Point2d getTossReleasePos(int dir) { return scalePointX(CATCH_POS, dir); }
    static Point2d getTossRestPos(int dir) { return scalePointX(CATCH_POS + Point2d{1, -2}, dir); }
    Point2d getTossReleaseVel(int dir) const { return {-TOSS_DIST_X * _stepRate * dir, 0}; }

private:
    static constexpr Point2d CATCH_POS{TOSS_DIST_X / 2, 10};

    bool stepFlight();
    void stepCatch();
    Point2d getPosInFlight() const;
    Point2d getPosInHands() const;

    double _ballRadius = 0;
    double _stepRate = 0;
    Mode _mode = TOSS;
    int _tossDir = 1;
    double _tossProg = 0;
    double _catchProg = 0; ///< Counted in tosses too.
    double _spinRate = 0;
    Point2d _pos;
};

} // namespace quillory::letter_i
