#pragma once

#include "geometry/point_array.h"
#include "motion/webs/node.h"

namespace quillory {

/// How stiff a connector is. A system hands its own to every connector it makes.
struct ConnectorPhysics {
    double stretchK = 0;  ///< While longer than at rest.
    double compressK = 0; ///< While shorter.
    double bendK = 0;
    bool doRunBend = false;
};

/// A spring between two nodes, which may also bend them back toward their curls.
class NodeConnector : public Object, public ConnectorPhysics {
public:
    NodeConnector(Ref<Node> start, Ref<Node> end, double restLength, const ConnectorPhysics& physics)
        : ConnectorPhysics(physics), baseDist(restLength), _ends{std::move(start), std::move(end)} {}

    /// Adds its forces to both nodes.
    void step();

    double getLength() const { return _ends[0]->distanceFrom(*_ends[1]); }
    double getAngle() const { return angleBetweenPoints(*_ends[1], *_ends[0]); }
    Point2d getCenter() const { return blendPoint2d(*_ends[0], *_ends[1], 0.5); }
    double getStretchRatio() const { return stretchDist / baseDist; }
    void scale(double factor) { baseDist *= factor; }

    /// Draws end 1 in, if the spring is more than `factor` times its rest length.
    void constrainDistance(double factor);

    /// The corners of the band that joins the two nodes' circles.
    PointArray generateCornerPoints() const;

    const Ref<Node>& getAttachedNode(int end) const { return _ends[end]; }
    void setAttachedNode(int end, Ref<Node> node) { _ends[end] = std::move(node); }
    void reverseAttachNodes() { std::swap(_ends[0], _ends[1]); }

    /// 0 or 1, or -1 for a node that is not attached.
    int indexOfAttachedNode(const Node& node) const;

    double baseDist = 0;    ///< The rest length.
    double stretchDist = 0; ///< The length at the last step.

private:
    void runSpring(double length, Point2d backward);
    void bendAt(int end, Point2d outward);

    std::array<Ref<Node>, 2> _ends;
};

/// Moves a node straight toward an anchor until it is at most `limit` away.
void keepWithinDistance(Node& node, Point2d anchor, double limit);

} // namespace quillory
