#pragma once

#include <cmath>

namespace quillory::letter_k {

/// The kettle's lid as a bar that falls, bounces and rocks on the rim below it. Heights grow upward.
class LidDropModel {
public:
    static constexpr double GRAVITY = -0.5;

    LidDropModel() = default;
    LidDropModel(double halfWidth, double height, double vel, double spinVel)
        : _halfWidth(halfWidth), _z(height), _vel(vel), _spinVel(spinVel) {}

    /// Both answer whether the lid struck the kettle.
    bool step();
    bool stepDrag(double height);

    /// Rattles a lid that is near the kettle, for one frame.
    void setTurbulence(double strength);
    void setFloor(double floor) { _floor = floor; }
    void lockDown();

    double getZ() const { return _z; }
    double getRote() const { return _rote; }
    double getVel() const { return _vel; }
    double getAltitude() const { return _z - _floor; }
    bool isSettled() const { return std::abs(getAltitude()) < 1; }

private:
    void keepRimAboveFloor(int side);

    double _halfWidth = 0;
    double _z = 0;
    double _vel = 0;
    double _spinVel = 0;
    double _rote = 0;
    double _floor = 0;
};

} // namespace quillory::letter_k
