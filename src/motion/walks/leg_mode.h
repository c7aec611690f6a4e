#pragma once

#include <cmath>

namespace quillory {

/// Where a foot was after its last step. A first step is neither a lift-off nor a touch-down.
enum class LegMode { Unstepped, Ground, Air };

/// The phase of the other leg.
inline double oppositePhase(double phase) {
    return std::fmod(phase + 0.5, 1);
}

} // namespace quillory
