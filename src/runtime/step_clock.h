#pragma once

#include <cstdint>

namespace quillory {

inline constexpr int STEPS_PER_SECOND = 60;

/// The program's only time: the count of logic steps. It stands still while the program is in the background.
class StepClock {
public:
    static void advance() { ++_steps; }
    static void restart() { _steps = 0; }
    static std::int64_t steps() { return _steps; }

private:
    static inline std::int64_t _steps = 0;
};

inline void startMillisecondClock() {
    StepClock::restart();
}
inline std::int64_t millisecondsSinceStart() {
    return StepClock::steps() * 1000 / STEPS_PER_SECOND;
}

} // namespace quillory
