#pragma once

#include "geometry/bounds.h"
#include "geometry/vector2d.h"

#include <optional>

namespace quillory {

class TouchTracker;

/// How a node moves. A system hands its own to every node it makes.
struct NodePhysics {
    double grav = 0;           ///< Downward, added to the velocity each step.
    double velDrag = 1;        ///< The share of the velocity kept each step.
    double velDampen = 0;      ///< The same for its velocity relative to a dampened system's.
    double dragMagLimit = INF; ///< The most that a finger can change the velocity in a step.
};

/// A point mass of a node system. It is free, pinned to a point, or dragged by a finger.
class Node : public Vector2d, public NodePhysics {
public:
    Node(double x, double y, double radius, const NodePhysics& physics = {})
        : Vector2d(x, y), NodePhysics(physics), r(radius) {}

    void setPos(double newX, double newY) { setCoords(newX, newY); }
    void setPos(Point2d pos) { fromPoint(pos); }
    void shiftPos(double dx, double dy) { plus({dx, dy}); }
    Point2d getVel() const { return _vel; }
    void setVel(Point2d vel) { _vel = vel; }
    void setVel(double vx, double vy) { _vel = {vx, vy}; }

    /// Acts at the next step.
    void addForce(Point2d force) { _addedForce += force; }

    /// A dragged node counts as 2, whatever its own weight.
    double getWeight() const { return isDragging ? 2 : weight; }

    /// Used in place of `grav` while `complexGravity` is on.
    void setComplexGravity(double gx, double gy) { _gravity = {gx, gy}; }
    void setBounds(const Bounds& bounds) { _bounds = bounds; }

    void setPin(Point2d point);
    void pinToCurrentPosition() { setPin(toPoint()); }
    void releasePin() { isPinned = false; }

    /// The node keeps its offset from the finger.
    void pickup(Ref<TouchTracker> touch);
    void letGo() { isDragging = false; }

    /// Side 0 is the neighbour before this node and side 1 the one after. Either may be null.
    void addBendPartner(int side, Watch<Node> partner) { _bendPartners[side] = std::move(partner); }
    void removeBendPartner(int side) { _bendPartners[side] = nullptr; }
    Node* getBendPartner(int side) const { return _bendPartners[side].get(); }
    bool hasBendPartner() const { return _bendPartners[0] || _bendPartners[1]; }

    /// The direction in which the segment on that side would leave the node at rest; 0 without partners.
    double getAlignmentAngle(int side) const;

    /// The turn from the incoming to the outgoing segment that bending restores.
    double getBaseCurl() const { return _curl; }
    void setBaseCurl(double curl) { _curl = curl; }

    /// Turns gravity, the pull of a pin or finger, and the collected forces into velocity.
    void step();
    void dampenInternalVelocity(Point2d reference) { _vel = reference + (_vel - reference) * velDampen; }

    /// Moves by the velocity, within the bounds.
    void evalPosition();

    double r = 0;
    double weight = 1;
    Point2d pinCoords; ///< Where a pinned or dragged node is pulled to.
    bool isPinned = false;
    bool isDragging = false;
    bool allowTouch = true;
    bool snapToCenter = false; ///< A dragged node slides under the finger.
    bool complexGravity = false;

private:
    void followFinger();
    Point2d getDragVector() const;
    void checkBounds(const Bounds& bounds);

    Point2d _vel;
    Point2d _addedForce;
    Point2d _gravity;
    Point2d _grabOffset;
    double _curl = 0;
    std::optional<Bounds> _bounds;
    std::array<Watch<Node>, 2> _bendPartners;
    Ref<TouchTracker> _dragTouchTracker;
};

} // namespace quillory
