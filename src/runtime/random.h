#pragma once

#include "runtime/array.h"

#include <cstdint>
#include <string>

namespace quillory {

/// A small seeded generator (SplitMix64) that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : _state(seed) {}

    /// Uniform in [0, 1).
    double fraction();

    /// Uniform in [-x, x).
    double plusMinus(double x) { return 2 * x * fraction() - x; }

    /// Uniform in 0..count-1.
    int index(int count) { return static_cast<int>(fraction() * count); }

private:
    std::uint64_t _state = 0;
};

/// Scenes and sound draw from separate generators, so that a change to one never shifts the other.
Random& sceneRandom();
Random& soundRandom();
void seedRandom(std::uint64_t seed);

inline double randomFraction() {
    return sceneRandom().fraction();
}
inline double randomPlusMinus(double x) {
    return sceneRandom().plusMinus(x);
}

/// Weighted draws without replacement: each event comes up as often as its weight, then the weights refill.
class ProbabilityDistributor {
public:
    void addEvent(std::string name, int weight) { _events.push({std::move(name), weight, weight}); }

    /// Empty when no event has a weight.
    std::string getEvent();

private:
    struct Event {
        std::string name;
        int baseWeight = 0;
        int weight = 0;
    };

    int totalWeight() const;

    Array<Event> _events;
};

} // namespace quillory
