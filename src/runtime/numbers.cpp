/*
 * Finds the signed short way between two angles with at most one whole-turn correction: 3.5 pi
 * leaves 1.5 pi, then -0.5 pi.
 */
#include "runtime/numbers.h"

namespace quillory {

double angleDifference(double a, double b) {
    const double difference = a - b;
    if (!std::isfinite(difference) || std::abs(difference) <= PI) return difference;
    const double withinTurn = std::fmod(difference, TWO_PI);
    if (withinTurn > PI) return withinTurn - TWO_PI;
    return withinTurn < -PI ? withinTurn + TWO_PI : withinTurn;
}

} // namespace quillory
