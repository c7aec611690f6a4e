#pragma once

#include "geometry/bezier/bezier_path.h"
#include "geometry/bezier/bezier_point_batch.h"
#include "geometry/points/point_set.h"
#include "threedee/three_dee_point_set.h"

namespace quillory {

/// The points of one slab of the letter: an outline sampled a fixed number of times, each sample a point on
/// the front face and one on the back. When the outline changes the same points move along it.
///
/// A "source index" counts the path's own points; a "shape index" counts samples.
class DisplayLetterSectionSkeleton {
public:
    /// The path must be weighted.
    DisplayLetterSectionSkeleton(const Ref<ThreeDeePoint>& anchor, const Ref<BezierPath>& path);

    void setPathAndArrangePoints(Ref<BezierPath> path);
    void setThickness(double thickness);
    void setPerspex(double perspex);
    void update(const ThreeDeeTransform& transform);

    /// The number of samples, and so of side strips.
    int numSegments() const { return _front3dPoints->count(); }
    const Ref<BezierPath>& getCurrPath() const { return _currPath; }
    const Ref<PointSet>& getSourcePoints() const { return _sourcePointSet; }
    const Ref<ThreeDeePoint>& getAnchorPoint() const { return _anchorPoint; }
    const Ref<ThreeDeePointSet>& getFrontPoints() const { return _front3dPoints; }
    const Ref<ThreeDeePointSet>& getBackPoints() const { return _back3dPoints; }

    /// The corners of one side strip, wound so that it shows from outside a clockwise outline.
    ThreeDeePointList getSidePointsForSegment(int index) const;

    int getShapeIndexForPointIndex(int sourceIndex) const;
    int getShapeIndexForLabel(std::string_view label) const {
        return getShapeIndexForPointIndex(sourceIndexOf(label));
    }

    const Ref<ThreeDeePoint>& getFrontPoint(int index) const {
        return _front3dPoints->get(wrapIndex(index, numSegments()));
    }
    const Ref<ThreeDeePoint>& getBackPoint(int index) const {
        return _back3dPoints->get(wrapIndex(index, numSegments()));
    }
    const Ref<ThreeDeePoint>& getFrontPointBySourceIndex(int index) const {
        return getFrontPoint(getShapeIndexForPointIndex(index));
    }
    const Ref<ThreeDeePoint>& getBackPointBySourceIndex(int index) const {
        return getBackPoint(getShapeIndexForPointIndex(index));
    }
    const Ref<ThreeDeePoint>& getFrontPointByLabel(std::string_view label) const {
        return getFrontPoint(getShapeIndexForLabel(label));
    }
    const Ref<ThreeDeePoint>& getBackPointByLabel(std::string_view label) const {
        return getBackPoint(getShapeIndexForLabel(label));
    }

    /// From a list with one item for each sample, those between two of the path's points, going round the
    /// outline.
    template <class T>
    Array<T> getPointsBetweenLabels(std::string_view from, std::string_view to, const Array<T>& ring,
                                    bool includeEnd) const {
        return stretchOf(ring, getShapeIndexForLabel(from), getShapeIndexForLabel(to), includeEnd);
    }

    template <class T>
    Array<T> getFacePointsBetweenSourceIndices(int from, int to, const Array<T>& ring,
                                               bool includeEnd) const {
        const int end = getShapeIndexForPointIndex(wrapIndex(to, numSegments()));
        return stretchOf(ring, getShapeIndexForPointIndex(from), end, includeEnd);
    }

    /// The outline's direction at even steps from one labelled point up to another.
    FloatArray getCurveAnglesBetweenPointsByLabel(std::string_view from, std::string_view to,
                                                  int count) const;

private:
    template <class T>
    static Array<T> stretchOf(const Array<T>& ring, int start, int end, bool includeEnd) {
        if (end < start) end += ring.count();
        if (includeEnd) ++end;
        Array<T> stretch;
        for (int i = start; i < end; ++i)
            stretch.push(ring[i % ring.count()]);
        return stretch;
    }

    void createPointsFromPath(const BezierPath& path);
    int sourceIndexOf(std::string_view label) const;

    Ref<BezierPath> _currPath;
    Ref<ThreeDeePoint> _anchorPoint;
    Ref<PointSet> _sourcePointSet;
    Ref<ThreeDeePointSet> _front3dPoints;
    Ref<ThreeDeePointSet> _back3dPoints;
    BezierPointBatch _batch;
    FloatArray _weightedFracs; ///< The raw fraction of each sample.
    IntArray _firstSamples{0}; ///< For each source point, then the end. Later forms' counts do not move them.
    Array<std::string> _pointLabels;
};

} // namespace quillory
