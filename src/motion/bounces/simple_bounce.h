#pragma once

#include "motion/bounces/bouncing_body.h"

namespace quillory {

/// Bounces when it rises above its limit, as a screen y does on a floor. All other bodies bounce below
/// theirs.
class SimpleBounce : public BouncingBody<double> {
public:
    SimpleBounce() = default;
    SimpleBounce(double pos, double limit, double gravity, double drag, double bounceDecay)
        : BouncingBody(pos, limit, gravity, drag), _bounceDecay(bounceDecay) {}

    void updateLimit(double limit) { setLimit(limit); }

private:
    bool isBeyondLimit(double height) const override { return height > _limit; }
    void meetLimit(double fraction) override;

    double _bounceDecay = 0;
};

/// Sinks into a springy floor and is pushed back out.
class SimpleSoftBounce : public BouncingBody<double> {
public:
    SimpleSoftBounce() = default;
    SimpleSoftBounce(double pos, double floor, double gravity, double drag, double springK)
        : BouncingBody(pos, floor, gravity, drag), _springK(springK) {}

    void setPos(double pos, bool deriveVel);
    void setFloor(double floor) { setLimit(floor); }
    void setSpringK(double springK) { _springK = springK; }
    double getAltFromFloor() const { return _pos - _limit; }

private:
    void meetLimit(double) override { _vel += _springK * (_limit - _pos); }

    double _springK = 0;
};

/// Bounces on a floor that may move, and throw it.
class SimpleGravityBounce : public BouncingBody<double> {
public:
    SimpleGravityBounce() = default;
    SimpleGravityBounce(double pos, double floor, double gravity, double drag, double bounceDecay)
        : BouncingBody(pos, floor, gravity, drag), _bounceDecay(bounceDecay) {}

    void updateFloor(double floor);

    /// Makes the floor a damped spring from now on.
    void setSpringBounce(double springK, double springDecay);

private:
    void meetLimit(double) override;

    double _bounceDecay = 0;
    double _floorVel = 0;
    double _springK = 0;
    double _springDecay = 0;
    bool _doSpringBounce = false;
};

/// Bounces along the ground in the plane; y is the height.
class SimpleGravityBounce2d : public BouncingBody<Point2d> {
public:
    SimpleGravityBounce2d() = default;
    SimpleGravityBounce2d(Point2d pos, double limit, double gravity, double drag, double decayX,
                          double decayY)
        : BouncingBody(pos, limit, gravity, drag), bounceDecayX(decayX), bounceDecayY(decayY) {}

    double bounceDecayX = 0;
    double bounceDecayY = 0;

private:
    void meetLimit(double) override;
};

/// Bounces along the ground of a scene; z is the height.
class SimpleGravityBounce3d : public BouncingBody<Point3d> {
public:
    SimpleGravityBounce3d() = default;
    SimpleGravityBounce3d(Point3d pos, double limit, double gravity, double drag, double decayXY,
                          double decayZ)
        : BouncingBody(pos, limit, gravity, drag), _bounceDecayXY(decayXY), _bounceDecayZ(decayZ) {}

private:
    void meetLimit(double) override;

    double _bounceDecayXY = 0;
    double _bounceDecayZ = 0;
};

} // namespace quillory
