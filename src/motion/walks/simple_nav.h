#pragma once

#include "runtime/points.h"

namespace quillory {

/// Steers a walker toward a target. It turns only while it moves, and backs away from a target that is too
/// near.
class SimpleNav {
public:
    SimpleNav(Point2d pos, double facing) : _pos(pos), _facing(facing) {}

    void stepTowardsTarget(Point2d target);

    Point2d getPos() const { return _pos; }
    void setPos(Point2d pos) { _pos = pos; }
    double getFacing() const { return _facing; }
    void setFacing(double facing) { _facing = facing; }
    double getVel() const { return _vel; }
    void setVel(double vel) { _vel = vel; }
    static constexpr double getMaxVel() { return 1; }
    void setTurnRate(double turnRate) { _turnRate = turnRate; }

private:
    Point2d _pos;
    double _facing = 0;
    double _turnRate = 0;
    double _vel = 0;
};

} // namespace quillory
