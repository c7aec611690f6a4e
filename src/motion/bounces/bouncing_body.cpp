/*
 * Moves a body under gravity and drag, and lets the subclass answer when a move ends beyond the
 * limit. A frame is two calls of doStep, which changes the velocity, then the position, then
 * leaves both to meetLimit. Afterwards step sets a resting body exactly on its limit.
 */
#include "motion/bounces/bouncing_body.h"

namespace quillory {
namespace {

/// The component along which gravity acts.
template <class Value>
auto& vertical(Value& value) {
    // z is tried first because a Point3d has a y too.
    if constexpr (requires { value.z; })
        return value.z;
    else if constexpr (requires { value.y; })
        return value.y;
    else
        return value;
}

double magnitude(double value) {
    return std::abs(value);
}

double magnitude(Point2d value) {
    return pointLength(value);
}

double magnitude(Point3d value) {
    return point3dLength(value);
}

} // namespace

template <class Value>
bool BouncingBody<Value>::step() {
    didBounce = doStep(0.5);
    didBounce |= doStep(0.5);

    _didChange = true;
    if (atRest()) {
        vertical(_pos) = _limit;
        _didChange = !_wasAtRest;
        _wasAtRest = true;
    }
    return didBounce;
}

template <class Value>
bool BouncingBody<Value>::doStep(double fraction) {
    vertical(_vel) += grav * fraction;
    // The two halves multiply to one whole drag: 0.81 gives 0.9 twice.
    _vel *= std::pow(_drag, fraction);
    _pos += _vel * fraction;
    if (!isBeyondLimit(vertical(_pos))) return false;
    meetLimit(fraction);
    return true;
}

template <class Value>
bool BouncingBody<Value>::atRest() const {
    return magnitude(_vel) < std::abs(grav) && std::abs(vertical(_pos) - _limit) < std::abs(grav);
}

template class BouncingBody<double>;
template class BouncingBody<Point2d>;
template class BouncingBody<Point3d>;

} // namespace quillory
