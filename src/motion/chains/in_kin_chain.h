#pragma once

#include "geometry/bounds.h"
#include "geometry/point_array.h"
#include "geometry/vector2d.h"

#include <optional>

namespace quillory {

class BezierPath;
class Pen;

/// A limb of rigid segments hanging from a base: fingers, feathers, spokes. It swings under gravity toward
/// its rest bends, and reaches for a finger that drags one of its joints.
///
/// Node i is segment i, as a vector from its start to its end. Angles are absolute, except for bends, which
/// count from the segment before. y grows downward.
class InKinChain : public Object {
public:
    using VectorList = Array<Ref<Vector2d>>;

    InKinChain(double baseX, double baseY) : _jointsWithBase{make<Vector2d>(baseX, baseY)} {}

    /// A chain at rest through the given segment ends, or from a path's first point through its others.
    static Ref<InKinChain> initFromPoints(double baseX, double baseY, const PointArray& ends);
    static Ref<InKinChain> initFromBezierPath(const BezierPath& path);

    void addNode(double length, double bend);
    int numNodes() const { return _segments.count(); }

    void step();

    /// Keeps drag targets inside the bounds, by each node's radius.
    void initBoundsAndRadii(const Bounds& bounds, const FloatArray& radii = {});
    void setNodeRadius(int index, double radius) { _segments[index].radius = radius; }

    /// Frees the first segment of all springs.
    void setBaseSwingsFreely(bool freely) { _freeSwing = freely; }

    /// A locked segment keeps its angle.
    void lockNode(int index) { _segments[index].isLocked = true; }
    void unlockNode(int index) { _segments[index].isLocked = false; }
    bool nodeIsLocked(int index) const { return _segments[index].isLocked; }

    const Ref<Vector2d>& getNode(int index) const { return _segments[index].vector; }
    PointArray copyNodes() const;
    double getNodeAngle(int index) const { return getNode(index)->getAngle(); }
    void setNodeAngle(int index, double angle) { getNode(index)->setAngle(angle); }
    double getCurrRelativeAngle(int index) const;
    void setNodeLength(int index, double length);
    double getTotalLength() const;
    double getSegmentMass(int index) const { return _segments[index].length * _segments[index].length; }

    double getNodeAngleVel(int index) const { return _segments[index].vel; }
    void setNodeAngleVel(int index, double vel) { _segments[index].vel = vel; }
    void addNodeAngleVel(int index, double vel) { _segments[index].vel += vel; }

    /// How much the chain is moving: the sum of its angular speeds.
    double getTotalAngleMotion() const;

    double getBendAngle(int index) const { return _bendAngles[index]; }
    void setBendAngle(int index, double bend) { _bendAngles[index] = bend; }
    FloatArray& getBendAngles() { return _bendAngles; }
    void setBendAngles(const FloatArray& bends) { _bendAngles.match(bends); }

    /// A segment's direction at rest.
    double getAbsBendAngle(int index) const;
    void setAbsBendAngle(int index, double angle) { _bendAngles[index] = angle - getAbsBendAngle(index - 1); }

    /// Stops every segment in its rest direction, at its recorded length.
    void resetNodeAngles();

    /// Leaves the recorded lengths as they are.
    void scaleNodes(double factor);

    /// Mirrors the joint after a segment if it bends against `direction`, and pushes it `amount` further.
    void flipNodeBend(int index, double direction, double amount);

    const Ref<Vector2d>& baseCoords() const { return _jointsWithBase.first(); }
    void setBaseCoords(Ref<Vector2d> base) { _jointsWithBase.first() = std::move(base); }

    /// Carries the chain rigidly, or with `passMotion` lets its segments trail.
    void setBaseCoords(double x, double y, bool passMotion = false, double factor = 0.1);

    /// Sets the segments swinging as if the base moved; the outer ones take more.
    void addGlobalVel(Point2d baseVel, double factor);

    /// Brings the segment ends up to date. The lists and their points are the chain's own.
    const VectorList& updatePositionNodes(Point2d offset = UNSET_POINT);
    const VectorList& getPositionNodesIncludingBase();

    /// The segment whose end is nearest, or -1 when there are none.
    int getNearestNodeIndex(Point2d point);

    /// Takes hold of a segment's end; `updateDragCoords` then gives it its target. With `keepRotation` the
    /// finger's offset turns with the segment.
    void initDrag(Point2d point, int index, bool keepRotation = false);
    void updateDragCoords(Point2d point);
    Point2d getDragCoords() const { return _dragCoords; }
    void endDrag() { isDragging = false; }

    /// From now on the chain swings after the finger. A propagation below 1 weakens the pull on the inner
    /// segments in version 1, and strengthens it in version 2.
    void initMomentumDrag(double accel = 0.1, double drag = 0.9, double propagation = 0.5, int version = 1);

    /// Turns the first `count` segments one step toward a target for the end of the last of them.
    void runInverseKinematics(int count, Point2d target);
    void runDangleSpring(int first = 0);

    void initMotionCheck();

    /// Whether two lists of segments differ anywhere by more than the tolerance.
    static bool compareNodesForDifference(const PointArray& a, const PointArray& b, double tolerance);

    /// Whether a segment has moved visibly since this last answered true.
    bool checkHasMovedMuch();

    /// A smooth path through the base and the segment ends: made once, then refitted.
    const Ref<BezierPath>& createRenderBezier();
    const Ref<BezierPath>& updateRenderBezier(double startFactor = 0.5, double endFactor = 0.5,
                                              double handleFactor = 1.0 / 3);
    void simpleRender(Pen& pen);

    /// Lays a path drawn on the chain at rest onto the chain as it is.
    void mapPathOntoInkinChain(const BezierPath& source, BezierPath& destination, bool rebuild);

    double motionDrag = 0.92;
    double gravMag = 0.015;
    double springFactor = 0.00625;
    double bendVelLimit = PI / 16; ///< The most that a reach turns a segment in a step.

    bool isDragging = false;
    int dragNodeIndex = 0;
    Point2d dragOffset; ///< From the dragged end to the finger.

private:
    struct Segment {
        Ref<Vector2d> vector;
        double length = 0;
        double vel = 0;
        double radius = 0;
        bool isLocked = false;
        Point2d vectorBeforeReach{};
        double velBeforeReach = 0;
    };

    struct Momentum {
        double accel = 0;
        double drag = 0;
        double propagation = 0;
        int version = 1;
    };

    Point2d startOf(int index) const;
    Point2d endOf(int index) const { return startOf(index + 1); }
    void reachWithMomentum(int count);
    double momentumVel(int index, int count, double turn) const;
    double gravityTorque(int index) const;
    double springTorque(int index) const;
    double bendError(int index) const;

    Array<Segment> _segments;
    FloatArray _bendAngles;
    VectorList _positionNodes;
    VectorList _jointsWithBase;
    double _totalBaseAng = 0;
    bool _freeSwing = false;

    Point2d _dragCoords;
    std::optional<double> _initDragRote; ///< Set while the drag offset turns with its segment.
    std::optional<Bounds> _bounds;
    std::optional<Momentum> _momentum;

    PointArray _checkedNodes;
    PointArray _currentNodes; ///< Reused by the motion check, so that it allocates nothing once warm.
    PointArray _renderPoints;
    Ref<BezierPath> _renderBez;
};

} // namespace quillory
