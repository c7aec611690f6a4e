/*
 * Turns the last sensor reading into screen terms, using the side of the home edge to choose a
 * sign or add half a turn.
 */
#include "runtime/device_motion.h"

#include "runtime/step_clock.h"

#include <utility>

namespace quillory {

Point3d DeviceMotion::getGravityToScreenOrientation() {
    const auto [x, y, z] = _reading.acceleration;
    return {x, y * screenSign(), z};
}

double DeviceMotion::getDeviceRelativeRotation() {
    // The default reading of -1, 0, 0 gives an angle of 0.
    const double angle = std::atan2(-_reading.acceleration.y, -_reading.acceleration.x);
    return getOrientation() == Orientation::HomeRight ? angle + PI : angle;
}

double DeviceMotion::takeChange(double& lastRate, double rate) {
    const double previous = std::exchange(lastRate, rate);
    return previous == UNSET ? 0 : (rate - previous) / STEPS_PER_SECOND * screenSign();
}

} // namespace quillory
