#pragma once

#include "display/hit_testable.h"
#include "motion/webs/node_connector.h"
#include "motion/webs/point_sequence.h"
#include "runtime/invoker.h"

namespace quillory {

class BezierPath;
class CoordTranslator;
class DisplayObject;
class Graphics;
class TouchHandler;
class TouchInterface;

using NodeList = Array<Ref<Node>>;

/// Point masses joined by springs, which fingers can pick up: tails, necks, scarves and soft bodies.
/// Its owner steps it once a frame. y grows downward, so positive gravity pulls down.
class NodeSystem : public Object, public HitTestable {
public:
    virtual void step();

    int numNodes() const { return nodes.count(); }
    const Ref<Node>& getNode(int index) const { return nodes[index]; }
    const Ref<NodeConnector>& getConnector(int index) const { return connectors[index]; }

    /// The first connector that joins the two, or null.
    Ref<NodeConnector> getConnectorBetween(const Node& a, const Node& b) const;

    /// Neither is added to the system. A connector is at rest as its nodes stand now.
    Ref<Node> makeDefaultNode(double x, double y, double radius) const;
    Ref<NodeConnector> makeDefaultConnector(const Ref<Node>& start, const Ref<Node>& end) const;

    /// Splits the connector between two neighbours at its middle.
    Ref<Node> insertNodeBetweenNodes(Node& a, Node& b, double radius);

    // Each default is given to the nodes or connectors that are there, and to all later ones.
    virtual void setDefaultPhysics();
    void setDefaultGrav(double grav) { setDefault(&NodePhysics::grav, grav); }
    void setDefaultVelDrag(double drag) { setDefault(&NodePhysics::velDrag, drag); }
    void setDefaultVelDampen(double dampen) { setDefault(&NodePhysics::velDampen, dampen); }
    void setDefaultMaxDragVel(double limit) { setDefault(&NodePhysics::dragMagLimit, limit); }
    void setDefaultStretchK(double k) { setDefault(&ConnectorPhysics::stretchK, k); }
    void setDefaultCompressK(double k) { setDefault(&ConnectorPhysics::compressK, k); }
    void setDefaultBendK(double k) { setDefault(&ConnectorPhysics::bendK, k); }
    void setDefaultRunBends(bool runBends);
    void setDefaultBounds(const Bounds& bounds);

    void setDampenInternalVelocity(bool dampen) { _dampenInternalVel = dampen; }
    void activateComplexGravity();
    void updateComplexGravity(double gx, double gy);

    /// The mean velocity of the nodes.
    Point2d calculateTotalMotion() const;

    /// The same, or with dampening on the velocity that the last step dampened toward.
    Point2d getTotalVel() const { return _dampenInternalVel ? _totalVel : calculateTotalMotion(); }

    void shiftNodes(double dx, double dy);
    void rotateNodes(double angle);
    void scaleNodes(double scaleX, double scaleY);

    /// Scales the rest lengths as well as the positions.
    void scaleStructure(double factor);

    /// Draws a node that is not pinned in to at most `baseDist` times `scale` times the factor from another.
    void constrainDistance(const Node& anchor, Node& node, double factor) const;

    /// Lets fingers pick nodes up, once `setTouchActive` is on. Targets below get the same touches.
    void configTouch(DisplayObject& touchSpace, const TouchInterface& target,
                     Ref<CoordTranslator> translator = nullptr);
    void setTouchCallbacks(Invoker<void(Node&)> onPickup, Invoker<void(Node&)> onRelease);
    void setTouchActive(bool active, bool handOver = false);
    const Ref<TouchHandler>& getTouchHandler() const { return _touchHandler; }

    /// Picks up the nearest free node, if there is one. A node may be held by several fingers.
    void onTouchBegin(const Ref<TouchTracker>& touch);
    void onTouchRelease(const Ref<TouchTracker>& touch);
    void manuallySetTouchToNode(const Ref<TouchTracker>& touch, Ref<Node> node);
    void manuallyReleaseTouch(const Ref<TouchTracker>& touch) { onTouchRelease(touch); }

    /// The touchable, unpinned node whose edge is nearest, or null.
    Ref<Node> getNearestNodeForTouch(Point2d point) const;
    bool isDragging() const { return !_pickupNodes.isEmpty(); }

    /// In the order of picking up. A held node that was removed stays listed, with index -1, until let go.
    const NodeList& pickupNodes() const { return _pickupNodes; }
    const Array<Ref<TouchTracker>>& pickupTouches() const { return _pickupTouches; }
    const IntArray& getDragNodeIndices() const;

    /// Whether a point of the system's own space lies inside any node.
    bool hitTestPoint(double x, double y, bool shapeFlag = false) const override;

    /// Collisions are on from the first collideable node until the last one leaves.
    void makeNodeCollideable(Ref<Node> node);
    void makeNodeNonCollideable(const Ref<Node>& node);
    bool isCollideable() const { return _isCollideable; }

    /// Called for each touching pair, with the force that parts them.
    void setCollisionCallback(Invoker<void(Node&, Node&, double)> callback);

    static double getAngleBetweenNodes(Point2d from, Point2d to) { return angleBetweenPoints(to, from); }
    static double getDistBetweenNodes(Point2d a, Point2d b) { return pointDistance(a, b); }
    static Point2d getMidPtBetweenNodes(Point2d a, Point2d b) { return blendPoint2d(a, b, 0.5); }
    double getAngleBetweenNodesByIndex(int i, int j) const {
        return getAngleBetweenNodes(*nodes[i], *nodes[j]);
    }
    double getDistBetweenNodesByIndex(int i, int j) const {
        return getDistBetweenNodes(*nodes[i], *nodes[j]);
    }
    Point2d getMidPtBetweenNodesByIndex(int i, int j) const {
        return getMidPtBetweenNodes(*nodes[i], *nodes[j]);
    }

    /// `weightOfA` 1 is A, and 0 is B.
    static Point2d getVectorBetweenNodes(Point2d a, Point2d b, double weightOfA) {
        return blendPoint2d(b, a, weightOfA);
    }

    /// Takes the node's present turn between its two partners as its curl.
    static void setBaseCurlFromNodePartners(Node& node);

    // Smooth paths that use the nodes as control points, and so pass through the midpoints between them.
    // An open path through n nodes (3 or more) has n - 1 points, one with straight ends n + 1, and a loop n.
    static Ref<BezierPath> getEmptyBezierPathForNumNodes(int count);
    static Ref<BezierPath> getEmptyBezierLoopForNumNodes(int count);
    static void updateBezierPathFromNodeArray(BezierPath& path, PointSequence points);
    static void updateBezierPathFromNodeArrayWithEndCurls(BezierPath& path, PointSequence points,
                                                          double startCurl, double endCurl);
    static void updateBezierPathFromNodeArrayWithStraightEnds(BezierPath& path, PointSequence points);
    static void updateBezierLoopFromNodeArray(BezierPath& path, PointSequence points);

    // Diagrams, for seeing what a system does.
    static void renderNodeSimple(const Node& node, Graphics& graphics, int color = 0xFFFFFF,
                                 double alpha = 1);
    static void renderConnectorSimple(const NodeConnector& connector, Graphics& graphics,
                                      int color = 0xFFFFFF, double thickness = 1, double alpha = 1);
    void renderQuick(Graphics& graphics, int color) const { renderDiagram(graphics, color, 0.5, 1); }

    NodeList nodes;
    Array<Ref<NodeConnector>> connectors;
    double scale = 1;
    double baseDist = 10;

protected:
    /// Runs within every step while collisions are on. It tests every pair of collideable nodes; a body that
    /// pairs its nodes in its own way overrides it and switches `_isCollideable` on itself.
    virtual void stepCollisions();
    void stepCollisionBetweenNodes(Node& a, Node& b);

    /// Sets every default but the bounds and whether connectors bend.
    void setPhysics(const NodePhysics& motion, const ConnectorPhysics& stiffness);
    void renderDiagram(Graphics& graphics, int color, double nodeAlpha, double lineAlpha) const;

    /// Puts a new node at an index, in place of the connector from `before` to `after`.
    Ref<Node> splice(Ref<Node> before, Ref<Node> after, int nodeIndex, int connectorIndex, Ref<Node> node);
    static void makeBendPartners(Node& before, Node& after);
    static double turnAt(Point2d before, Point2d at, Point2d after);

private:
    void setDefault(double NodePhysics::*field, double value);
    void setDefault(double ConnectorPhysics::*field, double value);
    void dampenInternalVelocities();

    NodePhysics _nodeDefaults;
    ConnectorPhysics _connectorDefaults;
    std::optional<Bounds> _defaultBounds;
    Point2d _totalVel;
    bool _dampenInternalVel = false;

    Ref<TouchHandler> _touchHandler;
    NodeList _pickupNodes;
    Array<Ref<TouchTracker>> _pickupTouches;
    mutable IntArray _dragNodeIndices;
    Invoker<void(Node&)> _onTouchCallback;
    Invoker<void(Node&)> _onTouchReleaseCallback;

    Invoker<void(Node&, Node&, double)> _collisionCallback;

protected:
    NodeList _collisionNodes;
    bool _isCollideable = false;
};

} // namespace quillory
