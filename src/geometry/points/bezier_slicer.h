#pragma once

#include "geometry/bezier/bezier_group.h"
#include "geometry/points/point_group.h"

namespace quillory {

/// Cuts a closed path with evenly spaced parallel lines, the outer two half a unit inside it, and keeps the
/// first two crossings of each, in the order in which the path meets them.
class BezierShapeSlicer : public Object {
public:
    void updateFromPath(const BezierPath& path);
    int getNumPoints() const { return _first->numPoints(); }

protected:
    enum class Cuts { horizontal, vertical };

    BezierShapeSlicer(Cuts cuts, const BezierPath& path, int numSlices);

    Ref<PointSet> _first;
    Ref<PointSet> _second;
    Bounds _bounds;

private:
    void cut(const BezierPath& path, int slice);

    Cuts _cuts = Cuts::horizontal;
    PointArray _outline;
};

class BezierShapeSlicerHorizontal : public BezierShapeSlicer {
public:
    BezierShapeSlicerHorizontal(const BezierPath& path, int numSlices)
        : BezierShapeSlicer(Cuts::horizontal, path, numSlices) {}

    const Ref<PointSet>& getPointSetLeft() const { return _first; }
    const Ref<PointSet>& getPointSetRight() const { return _second; }
    double yMin() const { return _bounds.yMin; }
    double h() const { return _bounds.height(); }
};

class BezierShapeSlicerVertical : public BezierShapeSlicer {
public:
    BezierShapeSlicerVertical(const BezierPath& path, int numSlices)
        : BezierShapeSlicer(Cuts::vertical, path, numSlices) {}

    const Ref<PointSet>& getPointSetTop() const { return _first; }
    const Ref<PointSet>& getPointSetBottom() const { return _second; }
    double xMin() const { return _bounds.xMin; }
    double w() const { return _bounds.width(); }
};

/// Slices every path of a group vertically, after switching its weighting off. The left group holds each
/// slicer's own top set and the right group its bottom set, so both follow every update.
class BezierGroupSlicer : public Object {
public:
    BezierGroupSlicer(BezierGroup& group, int numSlices);

    void updateFromGroup(const BezierGroup& group);

    const Array<Ref<BezierShapeSlicerVertical>>& getShapeSlicers() const { return _slicers.getAllObjects(); }
    const IntArray& getPointCounts() const { return _pointCounts; }
    const Ref<PointGroup>& getPointsLeft() const { return _left; }
    const Ref<PointGroup>& getPointsRight() const { return _right; }

private:
    Hash<Ref<BezierShapeSlicerVertical>> _slicers;
    IntArray _pointCounts;
    Ref<PointGroup> _left = make<PointGroup>();
    Ref<PointGroup> _right = make<PointGroup>();
};

} // namespace quillory
