/*
 * Samples a path as a polyline, crosses it with parallel lines and stores two points of the path
 * for each line. An update takes the bounds and the outline first, because every cut reads both,
 * and then cuts in ascending order, because a line that misses copies its predecessor. The group
 * slicer keeps one vertical slicer per path and finds it again by label.
 */
#include "geometry/points/bezier_slicer.h"

#include "geometry/bezier/bezier_util.h"
#include "geometry/maths.h"

namespace quillory {

namespace {

constexpr int STEPS_PER_POINT = 50;
constexpr double INSET = 0.5;

/// Horizontal cuts lean a hair, so that none runs along a level edge.
constexpr double HORIZONTAL_LEAN = 0.001;

} // namespace

BezierShapeSlicer::BezierShapeSlicer(Cuts cuts, const BezierPath& path, int numSlices)
    : _first(PointSet::make(numSlices + 1)), _second(PointSet::make(numSlices + 1)), _cuts(cuts) {
    updateFromPath(path);
}

void BezierShapeSlicer::updateFromPath(const BezierPath& path) {
    _bounds = path.getBounds();
    BezierUtil::defineRawPolyline(STEPS_PER_POINT * path.numPoints(), _outline, path);
    for (int slice = 0; slice < getNumPoints(); ++slice)
        cut(path, slice);
}

void BezierShapeSlicer::cut(const BezierPath& path, int slice) {
    // For bounds from 0 to 9 and four slices, the five lines stand at 0.5, 2.5, 4.5, 6.5 and 8.5.
    const Point2d place =
        blendPoint2d({_bounds.xMin + INSET, _bounds.yMin + INSET},
                     {_bounds.xMax - INSET, _bounds.yMax - INSET}, ratio(slice, getNumPoints() - 1));
    const bool vertical = _cuts == Cuts::vertical;
    const Point2d onLine = vertical ? Point2d{place.x, 0} : Point2d{0, place.y};

    // A line that misses repeats the slice before it, and one that only grazes is a slice of no length.
    const int previous = std::max(slice - 1, 0);
    // For slice 0 this is its own point from the update before.
    PointPair ends{_first->getPoint(previous), _second->getPoint(previous)};
    int found = 0;
    Maths::visitCrossings(_outline, onLine, vertical ? HALF_PI : HORIZONTAL_LEAN, [&](int step, double t) {
        // Crossings after the second are passed over, so a concave outline crossed four times
        // keeps just its first two.
        if (++found > 2) return;
        // The place on the polyline becomes a fraction of the path, so the stored point lies on
        // the curve and not on the chord: with 201 vertices, step 100 and t 0.5 give 100.5 / 200 =
        // 0.5025.
        ends.pointB = path.getRawPointAtFrac((step + t) / (_outline.count() - 1));
        if (found == 1) ends.pointA = ends.pointB;
    });
    _first->setPoint(slice, ends.pointA);
    _second->setPoint(slice, ends.pointB);
}

BezierGroupSlicer::BezierGroupSlicer(BezierGroup& group, int numSlices) {
    group.setDoWeighting(false);
    for (const auto& path : group.getPaths()) {
        const auto& slicer =
            _slicers.addObject(path->label, make<BezierShapeSlicerVertical>(*path, numSlices));
        _pointCounts.push(slicer->getNumPoints());
        _left->addSet(path->label, slicer->getPointSetTop());
        _right->addSet(path->label, slicer->getPointSetBottom());
    }
}

void BezierGroupSlicer::updateFromGroup(const BezierGroup& group) {
    // A path whose label had no slicer at construction is skipped.
    for (const auto& path : group.getPaths())
        if (const auto slicer = _slicers.getObject(path->label)) slicer->updateFromPath(*path);
}

} // namespace quillory
