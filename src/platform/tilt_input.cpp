#include "platform/tilt_input.h"

#include "runtime/numbers.h"

#include <SDL.h>

#include <cmath>

namespace quillory {
namespace {

SDL_Sensor* openSensor(SDL_SensorType type) {
    for (int i = 0; i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == type) return SDL_SensorOpen(i);
    return nullptr;
}

/// A sensor's axes are those of the landscape screen; a reading's x runs up it and its y to the left.
Point3d readSensor(SDL_Sensor* sensor) {
    float values[3] = {};
    if (sensor) SDL_SensorGetData(sensor, values, 3);
    return {values[1], -values[0], values[2]};
}

} // namespace

TiltInput::TiltInput() {
    SDL_InitSubSystem(SDL_INIT_SENSOR);
    _accelerometer = openSensor(SDL_SENSOR_ACCEL);
    _gyroscope = openSensor(SDL_SENSOR_GYRO);
}

TiltInput::~TiltInput() {
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

MotionReading TiltInput::read() {
    if (!_accelerometer) return readKeys();

    // An accelerometer feels the hand that holds it up, which is the opposite of gravity.
    return {.acceleration = -readSensor(_accelerometer) / SDL_STANDARD_GRAVITY,
            .rotationRate = readSensor(_gyroscope)};
}

MotionReading TiltInput::readKeys() {
    constexpr double FULL_LEAN = 0.7;
    constexpr double EASE = 0.1;
    const Uint8* isDown = SDL_GetKeyboardState(nullptr);
    _lean = blendNumbers(_lean, FULL_LEAN * (isDown[SDL_SCANCODE_RIGHT] - isDown[SDL_SCANCODE_LEFT]), EASE);
    _flatness = blendNumbers(_flatness, isDown[SDL_SCANCODE_DOWN], EASE);

    // Held up, gravity runs down the screen; laid on its back, it runs into the screen.
    const double upright = std::cos(_flatness * HALF_PI);
    return {.acceleration = {-std::cos(_lean) * upright, -std::sin(_lean) * upright,
                             -std::sin(_flatness * HALF_PI)}};
}

} // namespace quillory
