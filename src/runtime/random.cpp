/*
 * Turns a stepped 64-bit counter into fractions and weighted picks. Both shared generators start
 * from seed 0 on first use, and the same seed with the same order of calls repeats the same draws.
 */
#include "runtime/random.h"

namespace quillory {

double Random::fraction() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

Random& sceneRandom() {
    static Random generator;
    return generator;
}

Random& soundRandom() {
    static Random generator;
    return generator;
}

void seedRandom(std::uint64_t seed) {
    sceneRandom() = Random(seed);
    soundRandom() = Random(~seed);
}

int ProbabilityDistributor::totalWeight() const {
    int total = 0;
    for (const Event& event : _events)
        total += event.weight;
    return total;
}

std::string ProbabilityDistributor::getEvent() {
    if (totalWeight() == 0)
        for (Event& event : _events)
            event.weight = event.baseWeight;

    // Weights 2 and 1 allow draws 0 to 2: a 2 passes the first event at 2 - 2 = 0 and picks the
    // second at -1. If all weights are zero, no event is picked.
    int draw = sceneRandom().index(totalWeight());
    for (Event& event : _events) {
        draw -= event.weight;
        if (draw >= 0) continue;
        --event.weight;
        return event.name;
    }
    return {};
}

} // namespace quillory
