#pragma once

#include "runtime/array.h"
#include "timing/curves.h"

namespace quillory {

/// Swings smoothly from a minimum to a maximum and back, `rate` rounds a step. It reads 0 until first
/// stepped.
class WanderingOscillator {
public:
    WanderingOscillator() = default;
    WanderingOscillator(double rate, double min, double max) : _rate(rate), _min(min), _max(max) {}

    void step() {
        _phase += _rate;
        _val = blendNumbers(_min, _max, curveBell(_phase));
    }

    double getVal() const { return _val; }

private:
    double _val = 0;
    double _phase = 0;
    double _rate = 0;
    double _min = 0;
    double _max = 0;
};

/// Three joint angles that ripple like a flapping ear: each lags the one before, and the tip swings twice as
/// far.
class AngleFlapOscillator {
public:
    AngleFlapOscillator() = default;
    AngleFlapOscillator(double swingRange, bool lockBase) : _swingRange(swingRange), _lockBase(lockBase) {}

    void stepFlap(double phaseStep) {
        _osc += phaseStep;
        _flapAngles[0] = _lockBase ? 0 : _swingRange * std::cos(_osc);
        _flapAngles[1] = _swingRange * std::cos(_osc - PI / 4);
        _flapAngles[2] = 2 * _swingRange * std::cos(_osc - HALF_PI);
    }

    double getAngle(int joint) const { return _flapAngles[joint]; }
    const FloatArray& getAngles() const { return _flapAngles; }
    double getOsc() const { return _osc; }
    void setOsc(double phase) { _osc = phase; }

private:
    double _osc = 0;
    double _swingRange = 0;
    bool _lockBase = false;
    FloatArray _flapAngles{0, 0, 0};
};

} // namespace quillory
