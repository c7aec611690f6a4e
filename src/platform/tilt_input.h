#pragma once

#include "runtime/device_motion.h"

struct _SDL_Sensor;

namespace quillory {

/// The device's motion sensors or, where it has none, the left and right arrow keys. Needs an open Window.
class TiltInput {
public:
    TiltInput();
    TiltInput(const TiltInput&) = delete;
    TiltInput& operator=(const TiltInput&) = delete;
    ~TiltInput();

    /// Once a step.
    MotionReading read();

private:
    MotionReading readKeys();

    _SDL_Sensor* _accelerometer = nullptr;
    _SDL_Sensor* _gyroscope = nullptr;
    double _lean = 0; ///< In radians, to the right.
};

} // namespace quillory
