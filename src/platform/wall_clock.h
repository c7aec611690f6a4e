#pragma once

#include <chrono>

namespace quillory {

/// Real time in seconds, from no particular moment. It only paces the frames; scenes count steps.
inline double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace quillory
