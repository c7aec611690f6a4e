#pragma once

#include "runtime/numbers.h"
#include "runtime/step_clock.h"

#include <algorithm>

namespace quillory {

/// Turns real time into sixty steps a second, whatever the display's rate.
class FramePacer {
public:
    /// After a longer stall the lost time is given up, rather than raced through.
    static constexpr int MAX_CATCH_UP = 5;

    /// Forgets the time that has passed; one step is due at once.
    void restart(double now) {
        _lastTime = now;
        _owed = 1;
    }

    /// How many steps to run now.
    int takeSteps(double now) {
        _owed = std::min<double>(owedAt(now), MAX_CATCH_UP);
        _lastTime = now;
        const int steps = _owed < EARLY ? 0 : std::max(floorToInt(_owed), 1);
        _owed -= steps;
        return steps;
    }

    double secondsUntilStep(double now) const {
        return std::max(EARLY - owedAt(now), 0.0) / STEPS_PER_SECOND;
    }

private:
    /// A step may run when this much of it is owed. The slack keeps a display near 60 Hz at exactly one step
    /// a refresh, where jitter would otherwise give none and then two.
    static constexpr double EARLY = 0.25;

    double owedAt(double now) const { return _owed + (now - _lastTime) * STEPS_PER_SECOND; }

    double _lastTime = 0;
    double _owed = 0; ///< In steps.
};

} // namespace quillory
