/*
 * Holds point sets under labels and passes group-wide work on to each of them. Sets can be sampled
 * from the paths of a bezier group, refilled in place from such a group later, or copied from
 * another point group. Work on two groups pairs their sets by label, except for the sorted blend,
 * which relies on both having been put in the same order beforehand. Extremes and bounds are
 * gathered from the sets' own answers.
 */
#include "geometry/points/point_group.h"

#include "geometry/bezier/bezier_group.h"
#include "geometry/pen.h"

namespace quillory {

namespace {

/// The furthest of the sets' own extremes along an axis, in the direction of the sign.
Point2d findExtremePoint(const PointGroup& group, Point2d (*extremeOf)(const PointSet&),
                         double Point2d::*coordinate, int sign) {
    // Multiplying by the sign lets one comparison serve both directions: for a minimum, 3 and -2
    // become -3 and 2, so -2 wins. The test is strict, so a later equal point does not replace an
    // earlier one.
    Point2d best = UNSET_POINT;
    for (const auto& set : group.getSets()) {
        const Point2d point = extremeOf(*set);
        // A set without an extreme has no say; its unset point must not enter the comparison as if
        // it were a place.
        if (pointIsUnset(point)) continue;
        if (pointIsUnset(best) || sign * point.*coordinate > sign * best.*coordinate) best = point;
    }
    return best;
}

} // namespace

Ref<PointGroup> PointGroup::makeFromWeightedBezierGroup(const BezierGroup& group, bool keepDistro,
                                                        bool startAtInitialVertex) {
    auto points = make<PointGroup>();
    for (const auto& path : group.getPaths()) {
        auto set = PointSet::makeFromWeightedBezierPath(*path, startAtInitialVertex);
        // The set needs the distribution to turn a source index into a point index; without one,
        // getPointIndexForSegIndex answers 0.
        if (keepDistro) set->setPointDistroAndOffset(path->getPointDistroHandler(), path->initialVertexFrac);
        points->addSet(path->label, std::move(set));
    }
    return points;
}

// Refills sets that already exist. A path without a set of its label is skipped, and a set without
// a path keeps its points.
void PointGroup::setPointGroupFromBezierGroup(PointGroup& points, const BezierGroup& group) {
    for (const auto& path : group.getPaths())
        if (const auto set = points.getSet(path->label)) set->setFromBezierWithDistro(*path);
}

// The labels and point counts are those of the given group but its positions are not copied, which
// makes the answer fit to receive a blend.
Ref<PointGroup> PointGroup::makeEmptyGroupBasedOn(const PointGroup& group) {
    auto empty = make<PointGroup>();
    for (int i = 0; i < group.numSets(); ++i)
        empty->addSet(group.getLabels()[i], PointSet::make(group.getSets()[i]->numPoints()));
    return empty;
}

Ref<PointGroup> PointGroup::copy() const {
    auto group = make<PointGroup>();
    group->addCopiesOfSets(*this);
    return group;
}

// Each set is copied, so moving points in this group leaves the other one alone.
void PointGroup::addCopiesOfSets(const PointGroup& other) {
    for (int i = 0; i < other.numSets(); ++i)
        addSet(other.getLabels()[i], other.getSets()[i]->copy());
}

// Labels and sets are held side by side, so indices are sorted and both are rebuilt from them. The
// set objects stay the same; only their order changes.
void PointGroup::sortSetsByLabel() {
    IntArray order;
    for (int i = 0; i < numSets(); ++i)
        order.push(i);
    order.sortOn([this](int index) { return std::string_view(getLabels()[index]); });
    Hash<Ref<PointSet>> sorted;
    for (const int index : order)
        sorted.addObject(getLabels()[index], getSets()[index]);
    // Replaced last, since the loop above still reads labels and sets from the old hash.
    _sets = std::move(sorted);
}

void PointGroup::shift(double dx, double dy) {
    for (const auto& set : getSets())
        set->shift(dx, dy);
}

// Every set turns about the origin and not about its own centre, so the group turns as one figure.
// Scaling works from the origin too.
void PointGroup::rotate(double angle) {
    for (const auto& set : getSets())
        set->rotate(angle);
}

void PointGroup::scale(double factor) {
    for (const auto& set : getSets())
        set->scale(factor);
}

void PointGroup::scaleX(double factor) {
    for (const auto& set : getSets())
        set->scaleX(factor);
}

void PointGroup::scaleY(double factor) {
    for (const auto& set : getSets())
        set->scaleY(factor);
}

// A set whose label the other group lacks is left as it is.
void PointGroup::match(const PointGroup& other) {
    for (int i = 0; i < numSets(); ++i)
        if (const auto namesake = other.getSet(getLabels()[i])) getSets()[i]->match(*namesake);
}

// A label missing from b or from the result is skipped, and the result's set then keeps its
// earlier points.
void PointGroup::blendGroups(const PointGroup& a, const PointGroup& b, PointGroup& result, double t) {
    for (int i = 0; i < a.numSets(); ++i) {
        const auto to = b.getSet(a.getLabels()[i]);
        const auto blend = result.getSet(a.getLabels()[i]);
        if (to && blend) blend->blend(*a.getSets()[i], *to, t);
    }
}

// No labels are looked up here, so b and the result need at least as many sets as a, in the same
// order.
void PointGroup::blendSortedGroups(const PointGroup& a, const PointGroup& b, PointGroup& result, double t) {
    for (int i = 0; i < a.numSets(); ++i)
        result.getSets()[i]->blend(*a.getSets()[i], *b.getSets()[i], t);
}

Point2d PointGroup::getMinXPoint(const PointGroup& group) {
    return findExtremePoint(group, PointSet::getMinXPoint, &Point2d::x, -1);
}

Point2d PointGroup::getMaxXPoint(const PointGroup& group) {
    return findExtremePoint(group, PointSet::getMaxXPoint, &Point2d::x, 1);
}

Point2d PointGroup::getMinYPoint(const PointGroup& group) {
    return findExtremePoint(group, PointSet::getMinYPoint, &Point2d::y, -1);
}

Point2d PointGroup::getMaxYPoint(const PointGroup& group) {
    return findExtremePoint(group, PointSet::getMaxYPoint, &Point2d::y, 1);
}

// With no sets, the cleared bounds come back as they are.
Bounds PointGroup::determineBounds() const {
    Bounds bounds = Bounds::cleared();
    for (const auto& set : getSets())
        bounds.integrateBounds(set->determineBounds());
    return bounds;
}

void PointGroup::drawToGraphics(Pen& pen, int color) const {
    for (const auto& set : getSets()) {
        pen.beginFill(color);
        set->drawToGraphics(pen, true);
    }
}

} // namespace quillory
