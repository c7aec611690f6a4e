#pragma once

#include "geometry/pen.h"
#include "geometry/point_array.h"
#include "runtime/array.h"
#include "threedee/three_dee_transform.h"

namespace quillory {

/// A string of points whose head follows a control point, and whose others trail at fixed distances.
template <class Point>
class TrailingChain {
public:
    explicit TrailingChain(Point head) : _nodes{head} {}

    int numNodes() const { return _nodes.count(); }
    const Array<Point>& getNodes() const { return _nodes; }
    Point getNode(int index) const { return _nodes[index]; }
    void setNodeCoords(int index, Point point) { _nodes[index] = point; }

    /// The distance that a node keeps from the one before it.
    void setLength(int index, double length) { _lengths[index] = length; }

    /// The head keeps its present offset from the control point.
    void initControl(Point control) {
        isControlled = true;
        _controlOffset = control - _nodes.first();
    }

    void endDrag() { isControlled = false; }

    void step(Point control) {
        if (isControlled) runInverseKinematics(control - _controlOffset);
    }

    void runInverseKinematics(Point head) {
        _nodes.first() = head;
        for (int i = 1; i < numNodes(); ++i)
            _nodes[i] = _nodes[i - 1] + withLength(_nodes[i] - _nodes[i - 1], _lengths[i]);
    }

    void simpleRender(Pen& pen) const {
        for (int i = 0; i < numNodes(); ++i)
            pen.moveOrLineTo({_nodes[i].x, _nodes[i].y}, i == 0);
    }

    bool isControlled = false;

protected:
    void append(Point point, double length) {
        _nodes.push(point);
        _lengths.push(length);
    }

private:
    static Point2d withLength(Point2d p, double length) {
        return p == Point2d{} ? p : scalePointToLength(p, length);
    }
    static Point3d withLength(Point3d p, double length) { return setPoint3dLength(p, length); }

    Array<Point> _nodes;
    FloatArray _lengths{0};
    Point _controlOffset;
};

class SimpleInkinChain : public TrailingChain<Point2d> {
public:
    SimpleInkinChain(double x, double y) : TrailingChain({x, y}) {}

    void addNode(double length, double angle) {
        append(getNodes().last() + polarToPoint(length, angle), length);
    }
};

class SimpleInkinChain3d : public TrailingChain<Point3d> {
public:
    SimpleInkinChain3d(double x, double y, double z) : TrailingChain({x, y, z}) {}

    /// The node starts out `length` from the origin, along the turned x axis. The next step draws it in.
    void addNode(double length, const ThreeDeeTransform& direction) {
        append(direction.getValues(length, 0, 0), length);
    }

    void configNode(int index, double length, const ThreeDeeTransform& direction) {
        setLength(index, length);
        setNodeCoords(index, direction.getValues(length, 0, 0));
    }
};

/// The segments of a chain, and how fast each turns, kept aside.
struct InkinState {
    void addNode(double length, double angle) {
        nodes.push(polarToPoint(length, angle));
        nodeVels.push(0);
    }

    int numNodes() const { return nodes.count(); }

    PointArray nodes;
    FloatArray nodeVels;
};

} // namespace quillory
