#pragma once

#include "timing/prog_counter.h"

namespace quillory {

/// A wait, and then a count. The count begins on the frame that ends the wait.
struct DelayedCounter {
    DelayedCounter() = default;
    DelayedCounter(double delayLength, double length) : delay(delayLength), count(length) {}

    /// Answers the progress of the count.
    double step() {
        delay.step();
        if (delay.isComplete()) count.step();
        return getProg();
    }

    void reset() {
        delay.reset();
        count.reset();
    }

    double getProg() const { return count.getProg(); }
    bool isComplete() const { return count.isComplete(); }

    ProgCounter delay;
    ProgCounter count;
};

} // namespace quillory
