#pragma once

#include "runtime/device_motion.h"

struct _SDL_Sensor;

namespace quillory {

/// The device's motion sensors or, where it has none, the arrow keys: left and right lean it, down lays it on
/// its back. Needs an open Window.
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
    double _lean = 0;     ///< In radians, to the right.
    double _flatness = 0; ///< 0 held up, 1 lying on its back.
};

} // namespace quillory
