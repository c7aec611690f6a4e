#pragma once

#include "runtime/points.h"

namespace quillory {

/// A ball in free flight, which can be asked where it will be. Gravity acts along y; times are in frames.
class BallState {
public:
    BallState() = default;
    BallState(Point2d pos, Point2d vel, double grav) : _pos(pos), _vel(vel), _grav(grav) {}

    Point2d getPos() const { return _pos; }
    void setPos(Point2d pos) { _pos = pos; }
    Point2d getVel() const { return _vel; }
    void setVel(Point2d vel) { _vel = vel; }
    void setPosAndDeriveVel(Point2d pos, double frames = 1);

    /// Slows by a factor and moves on, without gravity.
    void drift(double drag);

    /// These two leave the gravity as it is.
    void match(const BallState& other);
    static void blend(const BallState& a, const BallState& b, BallState& result, double t);

    Point2d getPosAtTime(double time) const;
    Point2d getVelAtTime(double time) const { return {_vel.x, _vel.y + _grav * time}; }
    BallState getStateAtTime(double time) const { return {getPosAtTime(time), getVelAtTime(time), _grav}; }

    /// The later of the two times at which the ball passes a height; NaN for one beyond the top of its arc.
    double getTimeAtEndStateAtY(double y) const { return getTimeAtY(_pos.y - y, _vel.y, _grav); }
    BallState getEndStateAtY(double y) const { return getStateAtTime(getTimeAtEndStateAtY(y)); }
    static double getTimeAtY(double drop, double velY, double grav);

private:
    Point2d _pos;
    Point2d _vel;
    double _grav = 0;
};

/// The arc of a leap, from its start until it comes down on a landing height.
class SimpleGravityArc {
public:
    void reset(Point2d start, double landingY, Point2d vel, double gravity);

    Point2d getPosAtTime(double time) const { return launch().getPosAtTime(time); }
    Point2d getPosAtProg(double prog) const { return getPosAtTime(totalTime * prog); }
    Point2d getVelAtTime(double time) const { return launch().getVelAtTime(time); }

    double totalTime = 0;
    double initVelX = 0;
    double initVelY = 0;

private:
    BallState launch() const { return {_start, {initVelX, initVelY}, _grav}; }

    Point2d _start;
    double _grav = 0;
};

} // namespace quillory
