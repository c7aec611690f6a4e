#pragma once

#include "runtime/points.h"

namespace quillory {

/// How a spring feels. Like every motion model it counts in frames.
struct SpringTuning {
    double k = 0;    ///< The share of the offset that is added to the velocity each step.
    double drag = 0; ///< The share of the velocity that is kept.
};

/// A damped spring that follows a target, on a line or in the plane. Drag acts before the move.
template <class Value>
class SpringTracker {
public:
    SpringTracker() = default;
    explicit SpringTracker(SpringTuning tuning) : _springK(tuning.k), _drag(tuning.drag) {}
    SpringTracker(Value pos, Value vel, double springK, double drag, Value target = {})
        : _pos(pos), _vel(vel), _target(target), _springK(springK), _drag(drag) {}

    void step() { pullBy(_target - _pos); }

    Value getPos() const { return _pos; }
    void setPos(Value pos) { _pos = pos; }
    Value getVel() const { return _vel; }
    void setVel(Value vel) { _vel = vel; }
    void addVel(Value vel) { _vel += vel; }
    void clearVel() { _vel = {}; }
    Value getTarget() const { return _target; }
    void setTarget(Value target) { _target = target; }
    void setSpringK(double springK) { _springK = springK; }
    void setDrag(double drag) { _drag = drag; }

protected:
    void pullBy(Value offset) {
        _vel = (_vel + offset * _springK) * _drag;
        _pos += _vel;
    }

    Value _pos{};
    Value _vel{};

private:
    Value _target{};
    double _springK = 0;
    double _drag = 0;
};

using SimpleSpringTracker = SpringTracker<double>;
using SimpleSpringTracker2d = SpringTracker<Point2d>;

/// A spring tracker that can be thrown: a jump in its position becomes its velocity.
class SimpleOscillator : public SpringTracker<double> {
public:
    using SpringTracker::SpringTracker;
    virtual ~SimpleOscillator() = default;

    virtual void step() { SpringTracker::step(); }

    void setPos(double pos, bool deriveVel = true) {
        if (deriveVel) _vel = pos - _pos;
        _pos = pos;
    }
};

/// A damped spring that rests at the origin. Drag acts after the move, and a jump becomes velocity.
template <class Point>
class OriginOscillator {
public:
    OriginOscillator() = default;
    explicit OriginOscillator(SpringTuning tuning) : _springK(tuning.k), _drag(tuning.drag) {}
    OriginOscillator(Point pos, Point vel, double springK, double drag)
        : _pos(pos), _vel(vel), _springK(springK), _drag(drag) {}

    void step() {
        _vel -= _pos * _springK;
        _pos += _vel;
        _vel *= _drag;
    }

    void setPos(Point pos) {
        _vel = pos - _pos;
        _pos = pos;
    }

    Point getPos() const { return _pos; }
    void clearPos() { _pos = {}; }
    Point getVel() const { return _vel; }
    void setVel(Point vel) { _vel = vel; }
    void addVel(Point vel) { _vel += vel; }
    void clearVel() { _vel = {}; }

private:
    Point _pos;
    Point _vel;
    double _springK = 0;
    double _drag = 0;
};

using SimpleOscillator2d = OriginOscillator<Point2d>;
using SimpleOscillator3d = OriginOscillator<Point3d>;

} // namespace quillory
