#pragma once

#include <cmath>

namespace quillory {

/// Ticks whenever the distance covered reaches a multiple of `freq`, in either direction.
class Ticker {
public:
    explicit Ticker(double frequency = 1) : freq(frequency) {}

    bool step(double distance) {
        const double before = std::floor(distVal / freq);
        distVal += distance;
        return std::floor(distVal / freq) != before;
    }

    double distVal = 0;
    double freq = 1;
};

/// Tells when a whole number has changed.
class IntTracker {
public:
    explicit IntTracker(int initial = 0) : _val(initial) {}

    bool update(int val) {
        const bool changed = val != _val;
        _val = val;
        return changed;
    }

    int getVal() const { return _val; }

private:
    int _val = 0;
};

/// Tells when a number has moved by more than a threshold from the last one it reported, so slow drifts add
/// up.
class FloatTracker {
public:
    FloatTracker() = default;
    FloatTracker(double threshold, double initial) : _val(initial), _thresh(threshold) {}

    bool update(double val) {
        const bool changed = std::abs(val - _val) > _thresh;
        if (changed) _val = val;
        return changed;
    }

    double getVal() const { return _val; }

private:
    double _val = 0;
    double _thresh = 0;
};

} // namespace quillory
