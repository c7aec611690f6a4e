#pragma once

#include "geometry/bounds.h"
#include "runtime/array.h"
#include "runtime/points.h"

#include <optional>

namespace quillory::letter_o {

/// Something round that the orange bumps into, in the orange's plane. One whose place is unset (both
/// coordinates minus infinity) is not there.
struct CollisionCircle {
    Point2d pos{-INF, -INF};
    Point2d vel;
    double rad = 0;

    bool isSet() const { return pos.x != -INF || pos.y != -INF; }
};

/// What a step of the orange feels: gravity a frame, how much it may squash, walls, and what its sounds
/// are scaled by.
struct RollForces {
    const Array<CollisionCircle>* collisions = nullptr;
    double squashLimit = 0; ///< 0 squashes fully, 1 not at all.
    std::optional<Bounds> walls;
    double gravity = 0;
    double rollSignal = 1;
    double bounceSignal = 1;
};

/// The orange's motion in its upright plane: x across, y up. It falls, sinks into a springy floor and
/// bounces off it, rolls without slipping while it touches, and is pulled after a finger.
class OrangeRollModel {
public:
    OrangeRollModel(double radius, double floorY) : _floorY(floorY), _r1(radius) {}

    void step(const RollForces& forces);
    /// Pulls the orange toward the target: `blend` of the way a frame, its speed kept by `damping`.
    void dragToPos(Point2d target, double blend, double damping);

    Point2d getPos() const { return _pos; }
    void setPos(Point2d pos) { _pos = pos; }
    Point2d getVel() const { return _vel; }
    void setVel(Point2d vel) { _vel = vel; }
    /// Height of the bottom above the floor; below 0 it is sunk.
    double getAltitude() const { return _pos.y - (_r1 + _floorY); }
    /// The height of the squashed orange over its round height.
    double getSquash() const;
    double getRollAngle() const { return -_rollAngle; }
    double getCurrZRadius() const { return _r1; }
    double getCollisionRadius() const { return _r1; }
    bool isDragging() const { return _isDragging; }
    void setDragging(bool dragging) { _isDragging = dragging; }
    void setDragOffsetY(double offset) { _dragOffsetY = offset; }
    bool didBounceOnce() const { return _didBounceOnce; }
    void setDidBounceOnce(bool bounced) { _didBounceOnce = bounced; }
    bool didBounce() const { return _didBounce; }
    void setDidBounce(bool bounced) { _didBounce = bounced; }

    /// However far it sinks, it never squashes flatter than this.
    static constexpr double MIN_SQUASH = 0.1;

private:
    void collide(const CollisionCircle& other);
    void pushOffWalls(const Bounds& walls);
    void touchFloor(const RollForces& forces);

    Point2d _pos;
    Point2d _vel;
    double _floorY;
    double _r1;
    double _rollAngle = 0;
    double _rollAngleVel = 0;
    double _dragOffsetY = 0;
    bool _didBounceOnce = false;
    bool _didBounce = false;
    bool _isDragging = false;
};

} // namespace quillory::letter_o
