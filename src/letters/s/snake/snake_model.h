#pragma once

#include "letters/s/snake/snake_body.h"

namespace quillory {
class BezierPath;
}

namespace quillory::letter_s {

/// A point that cruises at a steady speed and turns smoothly towards a target: what a following snake chases.
class SnakeAutoNav {
public:
    SnakeAutoNav() = default;
    SnakeAutoNav(Point2d pos, double facing) : _pos(pos), _facing(facing) {}

    /// `power` is how much of a unit step to take.
    void step(Point2d target, double power) { stepTowardsTarget(target, power); }
    void stepTowardsTarget(Point2d target, double power);

    Point2d getPos() const { return _pos; }
    void setPos(double x, double y) { _pos = {x, y}; }
    void setPos(Point2d pos) { _pos = pos; }
    double getFacing() const { return _facing; }
    void setVelDir(double facing) { _facing = facing; }

private:
    Point2d _pos;
    double _cruiseVel = 1;
    double _facing = 0;
    double _turnRate = 0;
    double _turnAccel = 0.001;
    double _turnDrag = 0.9;
};

/// The body of one snake: round nodes on springs that a finger drags by any node. It grows where it is
/// stretched, is trimmed at the end away from the finger beyond its greatest length, and swells beside the
/// node that is held. Let go, it coasts to a stop. It can instead copy another snake at an offset, or chase
/// the dragged one, mirrored through a point.
class SnakeModel : public Object {
public:
    static constexpr double SNAKE_NODE_R = 50;
    static constexpr double SNAKE_REPEL_NODE_R = 75;
    static constexpr double MAX_LENGTH = 2000;
    static constexpr int NUM_COLLISION_POINTS = 100;

    /// Follow modes: only the mirror changes anything; the others chase the leader's head as it is.
    static constexpr int TRACK_HEAD = 0;
    static constexpr int TRACK_TAIL = 1;
    static constexpr int TRACK_MIRROR = 2;

    SnakeModel();

    /// Takes over another chain's nodes where they are, at their speed.
    void initNodeChain(const NodeChain& source, Point2d mirrorPoint);

    void onTouchBegin(const Ref<TouchTracker>& touch) { _nodeChain->onTouchBegin(touch); }
    void onTouchRelease(const Ref<TouchTracker>& touch) { _nodeChain->onTouchRelease(touch); }

    /// The body loosens at 0 and is at its stiffest at 1.
    void setIntro(double prog);

    void initShadowing(SnakeModel& source);
    void setShadowOffset(Point2d offset) { _shadowOffsetPoint = offset; }
    void setIsShadowing(bool shadowing) { _isShadowing = shadowing; }
    bool isShadowing() const { return _isShadowing; }
    void setFollowMode(int mode) { _followMode = mode; }
    int followMode() const { return _followMode; }

    // One frame, by whichever way the snake moves. The first three answer the signed speed.
    double stepFreeDrag();
    double stepMotion();
    double stepFollow(double speed, int direction, Point2d target);
    void stepShadow();

    double getSpeed() const { return _currSpeed; }
    Point2d getVel() const { return _nodeChain->getTotalVel(); }

    void reverseNodes();
    double evalLength() const;

    /// The held nodes in the order they were picked up, or else the one that leads.
    const IntArray& getDragIndices() const;
    int getControlDragIndex() const;
    bool nodeIsDragging(int index) const { return getDragIndices().contains(index); }
    bool nodeDraggingAndMoving(int index) const;
    bool isDragging() const;

    void setFollowNodeIndex(int index) { _followNodeIndex = index; }
    int getFollowNodeIndex() const;
    const SnakeAutoNav& getNav() const { return _autoNav; }
    SnakeModelNodeChain& getNodeChain() const { return *_nodeChain; }
    bool isReversed() const { return _isReversed; }

    /// Always runs from the body's first head to its tail, whichever way the nodes now run.
    const Ref<BezierPath>& updateBezierPath();

    // Depth: a fraction along the body, the same way whatever the node order, shifted by the depth offset.
    void setDepthOffset(double offset) { _depthOffset = offset; }
    double getDepthOffset() const { return _depthOffset; }
    double getDirectionalDepthOffset() const { return _isReversed ? -_depthOffset : _depthOffset; }
    double getDepth(double frac) const { return _isReversed ? 1 - frac : frac; }

    void prepCollisionPoints(int count);
    Point2d getCollisionPoint(int index) const { return _collisionPosArray[index]; }
    void pushFromPointAtDepthFrac(Point2d point, double frac) {
        _nodeChain->pushFromPointAtDepthFrac(point, getDepth(frac), getDirectionalDepthOffset());
    }

    /// Ignores the depth offset, so that a snake hidden from collisions can still be picked up.
    bool touchOverlapsDepthFrac(Point2d point, double frac, double radius) const;

    /// One frame of all the snakes of a scene, the dragged one leading.
    static void stepSnakes(const Array<Ref<SnakeModel>>& snakes);
    static void stepCollisions(const Array<Ref<SnakeModel>>& snakes);

private:
    void stepGrow();
    void stepShrink(double excess);
    int doShrink(double excess, int end, int controlIndex);
    int shrinkFront(double excess, int controlIndex);
    int shrinkTail(double excess, int controlIndex);
    void stepNodeGrowth();
    void matchNodeCountToSource();
    bool isPreserved(const NodeConnector& connector) const;

    Ref<SnakeModelNodeChain> _nodeChain = make<SnakeModelNodeChain>();
    Array<Ref<NodeConnector>> _preservedConnectors;
    bool _isReversed = false;
    SnakeAutoNav _autoNav;
    int _followNodeIndex = 0;
    int _dragDir = 0;
    Ref<BezierPath> _renderPath;
    NodeList _renderNodes;
    double _currSpeed = 0;
    PointArray _collisionPosArray = PointArray::filled(NUM_COLLISION_POINTS, UNSET_POINT);
    double _depthOffset = 0;
    Point2d _mirrorSourcePoint;
    int _followMode = TRACK_MIRROR;
    bool _isShadowing = false;
    Watch<SnakeModel> _shadowSourceModel;
    Point2d _shadowOffsetPoint;
    mutable IntArray _followIndexOnly;
};

} // namespace quillory::letter_s
