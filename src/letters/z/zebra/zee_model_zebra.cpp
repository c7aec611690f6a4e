/*
 * Turns a group of curves into the node positions and stripe angles that the body is drawn from.
 * The constructor fixes the node count and a table of angle offsets for each half. After that
 * updateBaseForm refreshes the points and angles for each new shape and hands the points to the
 * two strips. Drawing code may alter the angle arrays, and the next updateBaseForm rebuilds them.
 */
#include "letters/z/zebra/zee_model_zebra.h"

#include "data/data_manager.h"
#include "geometry/bezier/bezier_group.h"
#include "geometry/bezier/bezier_path.h"
#include "geometry/points/point_group.h"
#include "letters/z/zipper/stripe_segments.h"
#include "runtime/numbers.h"

#include <algorithm>

namespace quillory::letter_z {

namespace {

/// The stripe curves count in hundredths of a right angle.
constexpr double CURVE_UNIT = PI / 200;

// One offset for each stripe boundary. With 10.25 stripes i runs from 0 to 10, and the last
// fraction, 10 / 9.25, is cut to 1.
FloatArray stripeOffsets(std::string_view side, double numStripes) {
    // Cloned so that zeroX does not shift the curve held by DataManager.
    Ref<BezierPath> curve = DataManager::getBezierPath("Z_zebraStripeCurveAdjust", side)->clone();
    curve->zeroX();
    FloatArray offsets;
    // The last boundary lies a little past the end of the curve, and keeps its last value.
    for (int i = 0; i < numStripes; ++i)
        offsets.push(curve->getYForXFrac(std::min(i / (numStripes - 1), 1.0)) * CURVE_UNIT);
    return offsets;
}

} // namespace

ZeeModelZebra::ZeeModelZebra(const BezierGroup& shape)
    : _finalPointGroup(PointGroup::makeFromWeightedBezierGroup(shape)) {
    // The count of the top inner path serves both strips, so the group's paths need equal numbers
    // of points.
    const int count = shape.getPath("topInner")->totalDistroPoints();
    _topNodeStrip = make<ZeeNodeStripZebra>(count);
    _btmNodeStrip = make<ZeeNodeStripZebra>(count);
    // Kept as a fraction: 41 nodes at 4 segments make 10.25, and loops up to it run 11 times.
    _numStripes = static_cast<double>(count) / segsPerStripe();
    _midAngleOffsetsTop = stripeOffsets("top", _numStripes);
    _midAngleOffsetsBtm = stripeOffsets("btm", _numStripes);
    updateBaseForm(shape);
}

void ZeeModelZebra::updateBaseForm(const BezierGroup& shape) {
    updateMidAngleArrays(*shape.getPath("topInner"));
    PointGroup::setPointGroupFromBezierGroup(*_finalPointGroup, shape);
    _topNodeStrip->setOutputPoints(*_finalPointGroup->getSet("topInner"),
                                   *_finalPointGroup->getSet("topOuter"));
    _btmNodeStrip->setOutputPoints(*_finalPointGroup->getSet("btmInner"),
                                   *_finalPointGroup->getSet("btmOuter"));
}

/// Both halves take the middle line's direction, each turned by its own offset.
void ZeeModelZebra::updateMidAngleArrays(const BezierPath& middleLine) {
    // Emptied first, which also discards the blending done by the last drawing.
    _midAngleArrTop.clear();
    _midAngleArrBtm.clear();
    for (int i = 0; i < _numStripes; ++i) {
        const double along = middleLine.getAngleAtDistroIndex(i * segsPerStripe());
        _midAngleArrTop.push(_midAngleOffsetsTop[i] + along);
        _midAngleArrBtm.push(_midAngleOffsetsBtm[i] + along);
    }
}

int ZeeModelZebra::getNearestSpineIndexToPoint(Point2d point) const {
    const PointSet& spine = getTopNodesInner();
    int nearest = -1;
    double nearestDistance = INF;
    for (int i = 0; i < spine.numPoints(); ++i) {
        const Point2d node = spine.getPoint(i);
        // The nodes' y runs downwards, so it is negated to match the point.
        const double distance = pointDistance({node.x, -node.y}, point);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = i;
        }
    }
    return nearest;
}

} // namespace quillory::letter_z
