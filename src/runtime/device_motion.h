#pragma once

#include "runtime/points.h"

namespace quillory {

/// The two ways to hold a device in landscape, by the side its home edge is on.
enum class Orientation { HomeRight = 3, HomeLeft = 4 };

/// What the sensors last said, in the device's own axes. The default is a device standing upright and still.
struct MotionReading {
    Point3d acceleration{-1, 0, 0}; ///< In g.
    Point3d rotationRate;           ///< In radians a second.
    Orientation orientation = Orientation::HomeLeft;
};

/// The device's tilt and turning, for the scenes that answer to them.
class DeviceMotion {
public:
    /// The frame loop passes on each new reading.
    static void setReading(const MotionReading& reading) { _reading = reading; }

    /// Forgets the last rotation rates, so that the next change read is 0.
    static void resetRotations() { _lastXRotation = _lastZRotation = UNSET; }

    static Orientation getOrientation() { return _reading.orientation; }
    static Point3d getGravityToScreenOrientation();
    static double getDeviceRelativeRotation();

    /// The change in rotation rate since the last call, times one step.
    static double getXRotationAccel() { return takeChange(_lastXRotation, _reading.rotationRate.y); }
    static double getZRotationAccel() { return takeChange(_lastZRotation, _reading.rotationRate.x); }

private:
    static double screenSign() { return signFromBool(getOrientation() == Orientation::HomeRight); }
    static double takeChange(double& lastRate, double rate);

    static inline MotionReading _reading;
    static inline double _lastXRotation = UNSET;
    static inline double _lastZRotation = UNSET;
};

} // namespace quillory
