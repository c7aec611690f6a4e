/*
 * Moves one point mass in two phases. First step gathers gravity or the pull of a pin or finger,
 * together with the forces added since the last step, into a velocity; then evalPosition applies
 * that velocity and keeps the node inside its bounds.
 */
#include "motion/webs/node.h"

#include "touch/touch_tracker.h"

namespace quillory {
namespace {

constexpr double SNAP_DECAY = 0.97;
constexpr double FLOOR_DRAG = 0.2;
constexpr double CEILING_SLIDE = 0.05;
constexpr double CEILING_PRESS = 0.8;

} // namespace

void Node::setPin(Point2d point) {
    isPinned = true;
    pinCoords = point;
    _grabOffset = {};
}

void Node::pickup(Ref<TouchTracker> touch) {
    _dragTouchTracker = std::move(touch);
    isDragging = true;
    pinCoords = _dragTouchTracker->getCoords();
    // Measured from the node to the finger, so that subtracting it in followFinger leaves the node
    // where it was at the moment of the grab.
    _grabOffset = pinCoords - toPoint();
}

double Node::getAlignmentAngle(int side) const {
    // Carries the segment from the other side straight on through this node, then adds the curl
    // for side 1 or takes it off for side 0. Without a partner there, the present direction toward
    // this side serves instead.
    if (const Node* behind = getBendPartner(1 - side))
        return angleBetweenPoints(*this, *behind) + _curl * signFromBool(side == 1);
    const Node* ahead = getBendPartner(side);
    return ahead ? angleBetweenPoints(*ahead, *this) : 0;
}

void Node::step() {
    if (isDragging && _dragTouchTracker) followFinger();
    if (isPinned || isDragging) {
        if (_bounds) pinCoords.x = std::fmin(std::fmax(pinCoords.x, _bounds->xMin), _bounds->xMax);
        addForce(getDragVector());
    } else {
        _vel += complexGravity ? _gravity : Point2d{0, grav};
    }
    _vel = (_vel + std::exchange(_addedForce, {})) * velDrag;
}

void Node::followFinger() {
    if (snapToCenter) _grabOffset *= SNAP_DECAY;
    pinCoords = _dragTouchTracker->getCoords() - _grabOffset;
}

/// Cancels the velocity and the springs, so that within its limit a held node goes straight to its target.
Point2d Node::getDragVector() const {
    // For a node at 0 pinned at 10, step ends with a velocity of 10 * velDrag, whatever the node's
    // former velocity and forces were.
    const Point2d pull = pinCoords - toPoint() - _vel - _addedForce;
    return !isPinned && pointLength(pull) > dragMagLimit ? scalePointToLength(pull, dragMagLimit) : pull;
}

void Node::evalPosition() {
    plus(_vel);
    if (_bounds) checkBounds(*_bounds);
}

/// The velocity keeps pointing into a floor or ceiling, so that a node rests against it and does not bounce.
void Node::checkBounds(const Bounds& bounds) {
    if (y + r > bounds.yMax) {
        _vel = Point2d{_vel.x, std::abs(_vel.y)} * FLOOR_DRAG;
        y = bounds.yMax - r;
    } else if (y - r < bounds.yMin) {
        _vel = {_vel.x * CEILING_SLIDE, -std::abs(_vel.y) * CEILING_PRESS};
        y = bounds.yMin + r;
    }

    if (x + r > bounds.xMax) {
        _vel = {};
        x = bounds.xMax - r;
    } else if (x - r < bounds.xMin) {
        _vel = {};
        x = bounds.xMin + r;
    }
}

} // namespace quillory
