#pragma once

#include "motion/bounces/simple_bounce.h"
#include "runtime/object.h"

namespace quillory::letter_l {

class RollingLog;

/// The thud of a log that leaves the floor at this speed; a slow one is silent.
void fireLogBounceSound(double speed);

/// What moves a log. It works in the upright plane of the letter: y is the height, and the floor is at 0.
class LogMotionHandler : public Object {
public:
    virtual void step() {}
    virtual double getFloorHeight() const { return 0; }

    Point2d getPos() const { return _pos; }
    Point2d getVel() const { return _vel; }
    double getRoll() const { return _roll; }
    double getTilt() const { return _tilt; }

protected:
    static constexpr double GRAVITY = 1;
    static constexpr double BOUNCE_DECAY = 0.5;
    static constexpr double FLOOR_FRICTION = 0.95;

    /// A bounce slower than this is the last.
    static constexpr double SETTLING_SPEED = 1;

    LogMotionHandler(RollingLog& log, Point2d pos, Point2d vel, double roll)
        : _log(log), _pos(pos), _vel(vel), _roll(roll) {}

    /// How high the log's centre is when it lies on the floor as it is now rolled.
    double restingHeight() const;

    RollingLog& _log;
    Point2d _pos;
    Point2d _vel;
    double _roll = 0; ///< About the log's own axis.
    double _tilt = 0; ///< About x: a quarter turn stands the log on end.
};

/// Lets a log lie on the floor.
class LogMotionHandlerNull : public LogMotionHandler {
public:
    LogMotionHandlerNull(RollingLog& log, double x, double roll) : LogMotionHandler(log, {x, 0}, {}, roll) {
        _pos.y = restingHeight();
    }
};

/// Bowls a log in from beyond the stage's left (direction -1) or right edge.
class LogMotionHandlerToss : public LogMotionHandler {
public:
    LogMotionHandlerToss(RollingLog& log, int direction);

    /// One frame of the way to the place where the log's centre comes to rest.
    void setBounceIntro(double prog, Point2d destination);

    double getFloorHeight() const override { return _baseHeight - restingHeight(); }

private:
    SimpleGravityBounce _bounce;
    double _startOffset = 0;
    double _baseHeight = 0;
};

} // namespace quillory::letter_l
