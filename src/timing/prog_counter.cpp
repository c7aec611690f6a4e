/*
 * Moves counts toward a maximum, with variants that wrap round, build up speed or draw a fresh
 * length. The combined operations call the virtual step and reset, so a subclass's own rules apply
 * inside them too.
 */
#include "timing/prog_counter.h"

#include "runtime/random.h"
#include "timing/curve_handler.h"

namespace quillory {

void ProgCounter::step(double amount) {
    currVal = std::fmax(currVal + amount, 0);
    if (currVal > maxVal) currVal = maxVal;
}

bool ProgCounter::stepAndRepeat() {
    step();
    if (!isComplete()) return false;
    reset();
    return true;
}

bool ProgCounter::stepCheck(double amount) {
    const double before = currVal;
    step(amount);
    return currVal != before;
}

// With a linear curve, a step of 1 from 2 of 4 covers 0.25 of the remaining 0.5, so from 0 toward
// 100 it answers 50. A curve already at 1 leaves nothing to divide by, hence the early answer.
double ProgCounter::stepAndApproachValue(double amount, double from, double to, const CurveHandler& curve) {
    const double before = curve.getVal(getProg());
    step(amount);
    if (before == 1) return to;
    return from + (to - from) * (curve.getVal(getProg()) - before) / (1 - before);
}

double ProgCounter::stepAndApproachValue(double amount, double from, double to) {
    return stepAndApproachValue(amount, from, to, CurveHandler());
}

void ProgCounter::resetWithMaxVal(double max) {
    maxVal = max;
    reset();
}

void LoopCounter::step(double amount) {
    currVal += amount;
    if (currVal < 0) currVal = _doLoop ? maxVal + currVal : 0;
    // The maximum itself is kept: at a maximum of 5, a count of 5 stays and 6 becomes 1.
    if (currVal > maxVal) currVal = _doLoop ? std::fmod(currVal, maxVal) : maxVal;
}

void SoftCounter::step(double amount) {
    vel = (vel + accelRate * amount) * dragFrac;
    setCount(currVal + vel);
}

void SoftCounter::setCount(double count) {
    currVal = std::fmin(std::fmax(count, 0), maxVal);
    // A clamped count means an end was hit, so the speed is dropped.
    if (currVal != count) vel = 0;
}

CounterWithVariation::CounterWithVariation(double baseMax, double variation, double start)
    : ProgCounter(baseMax, start), _variation(variation), _baseMaxVal(baseMax) {
    maxVal = getNewMaxCount();
}

double CounterWithVariation::getNewMaxCount() const {
    return _baseMaxVal + _variation * randomFraction();
}

void CounterWithVariation::reset() {
    currVal = 0;
    maxVal = getNewMaxCount();
}

void CounterWithVariation::resetWithMaxVal(double baseMax) {
    _baseMaxVal = baseMax;
    reset();
}

} // namespace quillory
