#pragma once

#include "threedee/input/touch_view_sphere.h"
#include "timing/prog_counter.h"

namespace quillory {

/// A view that tips about x and turns about z under the finger and springs back when let go. It also sways
/// by itself, and answers a little to the turning of the device.
class TouchViewSphereZX : public TouchViewSphere {
public:
    using TouchViewSphere::TouchViewSphere;

    void step() override;
    void pushX(double amount) override { _x.velocity += amount; }
    void pushZ(double amount) override { _z.velocity += amount; }

    /// The sway and the device's share fade out as the throttle falls below 0.1.
    void setThrottle(double throttle) override;
    void setGravityThrottleModifier(double factor) { _deviceShare = factor; }

    /// The sway: radians of phase a frame, and its reach in radians.
    void setOscillation(double rate, double amplitude) { _sway = {rate, amplitude}; }
    void setXRoteFloor(double floor) { _xFloor = floor; }

    double getCurrRoteX() const { return _x.angle * _throttle; }
    double getCurrRoteZ() const { return _z.angle * _throttle; }
    void setReverseTranformations(bool reverse) { reverseTranformations = reverse; }

    bool reverseTranformations = false; ///< Tips first and turns afterwards.

protected:
    void beginTouch(const Ref<TouchTracker>& tracker) override;

private:
    /// The turn that the finger gives about one axis.
    struct Turn {
        void follow(double dragAngle);
        void springBack();

        double angle = 0;
        double velocity = 0;
        double angleAtTouch = 0;
    };

    /// The turn that the device gives about one axis, which is slowly forgotten.
    struct Nudge {
        double step(double acceleration);

        double angle = 0;
        double velocity = 0;
        double average = 0;
    };

    struct Sway {
        /// Answers the angles about x and z.
        Point3d step();

        double rate = 0;
        double amplitude = 0;
        double phase = 0;
    };

    void stepTurns();
    Point3d stepNudges();

    Turn _x;
    Turn _z;
    Nudge _nudgeX;
    Nudge _nudgeZ;
    Sway _sway;
    ProgCounter _startup{60};
    double _xFloor = -INF;
    double _ambientThrottle = 1;
    double _deviceShare = 1;
};

} // namespace quillory
