#pragma once

#include "runtime/numbers.h"

/// Easing functions from 0 at 0 to 1 at 1. None clamps, so a phase may run on.
namespace quillory::Curves {

constexpr double noCurve(double x) {
    return x;
}
inline double scurve(double x) {
    return 0.5 - 0.5 * std::cos(PI * x);
}
inline double easeOut(double x) {
    return std::sin(x * HALF_PI);
}
inline double easeIn(double x) {
    return 1 + std::sin(x * HALF_PI - HALF_PI);
}

/// Fast at both ends, slow in the middle.
inline double reverseScurve(double x) {
    return x < 0.5 ? 0.5 * easeOut(2 * x) : 0.5 + 0.5 * easeIn(2 * x - 1);
}

constexpr double quadEaseIn(double x) {
    return x * x;
}
constexpr double quadEaseOut(double x) {
    return (2 - x) * x;
}
constexpr double quadScurve(double x) {
    return x < 0.5 ? 0.5 * quadEaseIn(2 * x) : 0.5 + 0.5 * quadEaseOut(2 * x - 1);
}

/// The zeno curves halve the way left every tenth. `strength` blends from a straight line (0) to that (1).
inline double zenoEaseOut(double x, double strength = 1) {
    return x == 1 ? 1 : x + strength * (1 - std::exp2(-10 * x) - x);
}
inline double zenoEaseIn(double x, double strength = 1) {
    return x == 0 ? 0 : x + strength * (std::exp2(10 * x - 10) - x);
}
inline double zenoScurve(double x, double strength = 1) {
    return x < 0.5 ? 0.5 * zenoEaseIn(2 * x, strength) : 0.5 + 0.5 * zenoEaseOut(2 * x - 1, strength);
}

} // namespace quillory::Curves

namespace quillory {

/// The common curves with exactly one argument, so that each also serves as an `Invoker<double(double)>`.
inline double curveScurve(double x) {
    return Curves::scurve(x);
}
inline double curveEaseIn(double x) {
    return Curves::easeIn(x);
}
inline double curveEaseOut(double x) {
    return Curves::easeOut(x);
}
inline double curveZenoEaseIn(double x) {
    return Curves::zenoEaseIn(x);
}
inline double curveZenoEaseOut(double x) {
    return Curves::zenoEaseOut(x);
}
inline double curveZenoScurve(double x) {
    return Curves::zenoScurve(x);
}

/// Rises from 0 to 1 at x = 0.5, is back to 0 at 1, and so on round.
inline double curveBell(double x) {
    return Curves::scurve(2 * x);
}

} // namespace quillory
