#pragma once

namespace quillory {

/// A progress value on a spring: it overshoots its target and settles.
class BounceCounter {
public:
    BounceCounter() = default;
    BounceCounter(double springK, double drag) : _springK(springK), _drag(drag) {}

    void stepToTarget(double target) {
        _vel = (_vel + (target - _pos) * _springK) * _drag;
        _pos += _vel;
    }

    double getProg() const { return _pos; }
    double getVel() const { return _vel; }
    void setProg(double prog) { _pos = prog; }
    void setSpringK(double springK) { _springK = springK; }
    void setDrag(double drag) { _drag = drag; }

private:
    double _pos = 0;
    double _vel = 0;
    double _springK = 0;
    double _drag = 0;
};

} // namespace quillory
