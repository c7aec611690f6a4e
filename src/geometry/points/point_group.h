#pragma once

#include "geometry/points/point_set.h"
#include "runtime/hash.h"

namespace quillory {

class BezierGroup;

/// Labelled point sets in order: usually the samples of a bezier group's paths.
class PointGroup : public Object {
public:
    /// With `keepDistro`, each set records its path's distribution and initial vertex.
    static Ref<PointGroup> makeFromWeightedBezierGroup(const BezierGroup& group, bool keepDistro = false,
                                                       bool startAtInitialVertex = false);
    static void setPointGroupFromBezierGroup(PointGroup& points, const BezierGroup& group);
    static Ref<PointGroup> makeEmptyGroupBasedOn(const PointGroup& group);
    Ref<PointGroup> copy() const;

    void addSet(std::string_view label, Ref<PointSet> set) { _sets.addObject(label, std::move(set)); }

    /// The first set of that label, or null.
    Ref<PointSet> getSet(std::string_view label) const { return _sets.getObject(label); }
    PointSets& getSets() { return _sets.getAllObjects(); }
    const PointSets& getSets() const { return _sets.getAllObjects(); }
    const Array<std::string>& getLabels() const { return _sets.getAllKeys(); }
    int numSets() const { return _sets.getLength(); }
    void sortSetsByLabel();

    // Each of these is done to every set.
    void shift(double dx, double dy);
    void rotate(double angle);
    void scale(double factor);
    void scaleX(double factor);
    void scaleY(double factor);
    void match(const PointGroup& other);

    /// Pairs the sets by label; the sorted form pairs them by position.
    static void blendGroups(const PointGroup& a, const PointGroup& b, PointGroup& result, double t);
    static void blendSortedGroups(const PointGroup& a, const PointGroup& b, PointGroup& result, double t);

    // Extremes: the first among equals, and the unset point for an empty group.
    static Point2d getMinXPoint(const PointGroup& group);
    static Point2d getMaxXPoint(const PointGroup& group);
    static Point2d getMinYPoint(const PointGroup& group);
    static Point2d getMaxYPoint(const PointGroup& group);
    Bounds determineBounds() const;

    /// Each set begins a fill of its own.
    void drawToGraphics(Pen& pen, int color) const;

protected:
    void addCopiesOfSets(const PointGroup& other);

private:
    Hash<Ref<PointSet>> _sets;
};

using PointGroups = Array<Ref<PointGroup>>;

} // namespace quillory
