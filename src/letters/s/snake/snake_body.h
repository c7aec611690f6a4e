#pragma once

#include "motion/webs/node_chain.h"

namespace quillory::letter_s {

/// A snake's body: a chain of round nodes that knows the length of each of its segments, so that a point can
/// be found, and pushed, by its distance along the body. Only near neighbours collide with each other.
class SnakeModelNodeChain : public NodeChain {
public:
    SnakeModelNodeChain() { _isCollideable = true; }

    /// Entry i is the distance from node i to node i + 1.
    void updateLengthArray();
    const FloatArray& lengthVals() const { return _lengthVals; }
    double totalLength() const { return _totalLength; }

    /// The point at `totalLength` times (a - b) along the body, or the unset point beyond its ends.
    Point2d getPositionAtDepthFrac(double a, double b) const;

    /// Pushes the two nodes on either side of that point away from another point.
    void pushFromPointAtDepthFrac(Point2d point, double a, double b);

    /// A finger that held a node which is no longer in the body lets go of it.
    void releaseTouchesOfRemovedNodes();

protected:
    /// Nodes two and three apart collide; neighbours are held by their connector.
    void stepCollisions() override;

private:
    struct Place {
        int segment = -1;
        double t = 0;
    };
    Place findPlace(double length) const;

    FloatArray _lengthVals;
    double _totalLength = 0;
};

} // namespace quillory::letter_s
