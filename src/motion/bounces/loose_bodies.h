#pragma once

#include "runtime/points.h"

namespace quillory {

/// A ball rattling inside a moving circle; y is up.
class CircleBounceModel {
public:
    CircleBounceModel(double radius, Point2d center, Point2d ball)
        : _boundsR(radius), _boundsCenter(center), _ballCoords(ball) {}

    /// Moves the circle and the ball, and answers whether they met.
    bool step(Point2d center);

    Point2d getCoords() const { return _ballCoords; }
    Point2d getLocalCoords() const { return _ballCoords - _boundsCenter; }
    void setBounceRadius(double radius) { _boundsR = radius; }

private:
    void bounceOffWall(Point2d wallMotion);

    double _boundsR = 0;
    Point2d _boundsCenter;
    Point2d _ballCoords;
    Point2d _ballVel;
};

/// A body that falls, is drawn back to the origin, and slows to the speed of a moving background.
class PositionVelocityReboundTracker {
public:
    explicit PositionVelocityReboundTracker(double grav = 0, double decay = 1, double rebound = 0)
        : _grav(grav), _decay(decay), _rebound(rebound) {}

    void stepFree();
    void reset() { _pos = _vel = _bgVel = {}; }

    /// The jump becomes its velocity.
    void setPos(Point2d pos);
    void overridePos(Point2d pos) { _pos = pos; }
    Point2d getPos() const { return _pos; }
    void setVel(Point2d vel) { _vel = vel; }
    void setBgVel(Point2d vel) { _bgVel = vel; }

private:
    Point2d _pos;
    Point2d _vel;
    Point2d _bgVel;
    double _grav = 0;
    double _decay = 1;
    double _rebound = 0;
};

/// A body that coasts to a stop.
struct SimpleMotion2d {
    SimpleMotion2d(Point2d start, double velDrag) : pos(start), drag(velDrag) {}

    void step(double frames = 1);
    void addVel(Point2d extra) { vel += extra; }

    Point2d pos;
    Point2d vel;
    double drag = 1;
};

/// A coasting body that starts out moving.
struct SimpleSlowdown : SimpleMotion2d {
    SimpleSlowdown(Point2d start, Point2d startVel, double velDrag) : SimpleMotion2d(start, velDrag) {
        vel = startVel;
    }
};

/// A body on a pogo spring above the ground at y = 0; y is up.
class SimpleBounceSpring {
public:
    SimpleBounceSpring(Point2d pos, double idealExt) : _pos(pos), _idealExt(idealExt) {}

    void step();
    bool isCompressed() const { return _pos.y < _idealExt; }

    /// The jump becomes its velocity; the ground stops it.
    void setPos(Point2d pos);
    Point2d getPos() const { return _pos; }
    Point2d getVel() const { return _vel; }
    void setVel(Point2d vel) { _vel = vel; }

    double springK = 0.075;
    double bounceDrag = 0.8;

private:
    void moveHalfStep();

    Point2d _pos;
    Point2d _vel;
    double _idealExt = 0;
};

} // namespace quillory
