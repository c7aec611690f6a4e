#pragma once

#include "runtime/points.h"

namespace quillory {

/// A body that falls along one axis toward a limit: the value itself on a line, y in the plane, z in a scene.
/// It moves in two half steps a frame; a subclass says what happens where it meets the limit.
template <class Value>
class BouncingBody {
public:
    virtual ~BouncingBody() = default;

    /// Answers whether the body met its limit.
    bool step();

    /// Moves by a fraction of a frame, and answers whether that ended beyond the limit.
    bool doStep(double fraction);

    /// Slower and nearer the limit than one step of gravity; never true without gravity.
    bool atRest() const;

    /// False for a body at rest, but for the first time it ever arrives there.
    bool didChange() const { return _didChange; }

    void setPos(Value pos) {
        _pos = pos;
        _didChange = true;
    }

    Value getPos() const { return _pos; }
    Value getVel() const { return _vel; }
    void setVel(Value vel) { _vel = vel; }
    void addVel(Value vel) { _vel += vel; }
    void setLimit(double limit) { _limit = limit; }

    double grav = 0;
    bool didBounce = false; ///< What the last step answered.

protected:
    BouncingBody() = default;
    BouncingBody(Value pos, double limit, double gravity, double drag)
        : grav(gravity), _pos(pos), _limit(limit), _drag(drag) {}

    virtual bool isBeyondLimit(double height) const { return height < _limit; }
    virtual void meetLimit(double fraction) = 0;

    Value _pos{};
    Value _vel{};
    double _limit = 0;

private:
    double _drag = 1;
    bool _wasAtRest = false;
    bool _didChange = false;
};

extern template class BouncingBody<double>;
extern template class BouncingBody<Point2d>;
extern template class BouncingBody<Point3d>;

} // namespace quillory
