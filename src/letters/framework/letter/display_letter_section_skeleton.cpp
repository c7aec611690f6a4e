/*
 * Keeps a letter outline as a fixed ring of samples, with a front and a back 3D point for each.
 * The first path settles the number of samples, the fractions at which they lie and the sample at
 * which each path point begins. Later paths only move the same points, so whatever holds one
 * follows the new outline.
 */
#include "letters/framework/letter/display_letter_section_skeleton.h"

#include "runtime/journal.h"

namespace quillory {

DisplayLetterSectionSkeleton::DisplayLetterSectionSkeleton(const Ref<ThreeDeePoint>& anchor,
                                                           const Ref<BezierPath>& path)
    : _anchorPoint(anchor), _sourcePointSet(PointSet::make(path->totalDistroPoints())),
      _front3dPoints(make<ThreeDeePointSet>(anchor, path->totalDistroPoints())),
      _back3dPoints(make<ThreeDeePointSet>(anchor, path->totalDistroPoints())),
      _batch(path->totalDistroPoints(), false) {
    // The fractions must be stored first, because placing the points samples the path at them.
    createPointsFromPath(*path);
    setPathAndArrangePoints(path);
}

void DisplayLetterSectionSkeleton::createPointsFromPath(const BezierPath& path) {
    for (int i = 0; i < numSegments(); ++i)
        _weightedFracs.push(path.getPointDistroHandler()->getFracAtIndex(i));
    // The table holds running totals: counts of 4, 3 and 5 give 0, 4, 7, 12, one entry more than
    // there are labels.
    for (int i = 0; i < path.numPoints(); ++i) {
        _pointLabels.push(path.getPoint(i)->label);
        _firstSamples.push(_firstSamples.last() + path.getNumPointsPerSeg(i));
    }
}

void DisplayLetterSectionSkeleton::setPathAndArrangePoints(Ref<BezierPath> path) {
    _currPath = std::move(path);
    const PointArray& samples = _batch.processPointsWithAscendingProgArray(*_currPath, _weightedFracs);
    for (int i = 0; i < numSegments(); ++i) {
        _sourcePointSet->setPoint(i, samples[i]);
        ThreeDeePoint& front = *_front3dPoints->get(i);
        ThreeDeePoint& back = *_back3dPoints->get(i);
        // Both faces share x and z while y is left alone, so a new outline keeps the thickness.
        front.x = back.x = samples[i].x;
        front.z = back.z = -samples[i].y;
    }
}

void DisplayLetterSectionSkeleton::setThickness(double thickness) {
    _front3dPoints->setY(-thickness / 2);
    _back3dPoints->setY(thickness / 2);
}

void DisplayLetterSectionSkeleton::setPerspex(double perspex) {
    for (int i = 0; i < numSegments(); ++i)
        getFrontPoint(i)->perspex = getBackPoint(i)->perspex = perspex;
}

void DisplayLetterSectionSkeleton::update(const ThreeDeeTransform& transform) {
    _front3dPoints->customLocate(transform);
    _back3dPoints->customLocate(transform);
}

// The index + 1 wraps in the getters, so the last of 12 strips joins sample 11 to sample 0 and
// closes the ring.
ThreeDeePointList DisplayLetterSectionSkeleton::getSidePointsForSegment(int index) const {
    return {getFrontPoint(index + 1), getFrontPoint(index), getBackPoint(index), getBackPoint(index + 1)};
}

// Clamping still admits the closing entry: with totals 0, 4, 7, 12, an index of 3 or more gives
// 12, which the point getters wrap to sample 0.
int DisplayLetterSectionSkeleton::getShapeIndexForPointIndex(int sourceIndex) const {
    return _firstSamples[std::clamp(sourceIndex, 0, _firstSamples.count() - 1)];
}

int DisplayLetterSectionSkeleton::sourceIndexOf(std::string_view label) const {
    const int index = _pointLabels.indexOf(label);
    // An unknown label is reported and then reads as the path's first point.
    if (index < 0) reportMissing("letter point", label);
    return std::max(index, 0);
}

FloatArray DisplayLetterSectionSkeleton::getCurveAnglesBetweenPointsByLabel(std::string_view from,
                                                                            std::string_view to,
                                                                            int count) const {
    const int numPoints = _currPath->numPoints();
    const int first = sourceIndexOf(from);
    // Wrapping lets the stretch cross the path's start: from point 3 to point 1 of 4 is two steps,
    // a span of 0.5. A count of 2 then reads the angles at 0.75 and 1.0, leaving out the end
    // itself.
    const double span = ratio(wrapIndex(sourceIndexOf(to) - first, numPoints), numPoints);
    FloatArray angles;
    for (int i = 0; i < count; ++i)
        angles.push(_currPath->getRawAngleAtFrac(ratio(first, numPoints) + span * i / count));
    return angles;
}

} // namespace quillory
