/*
 * Keeps an editable list of points beside the segments that the base chain computes from them. An
 * edit changes the points first and then rebuilds the segments; while rebuilding is suspended, the
 * segments keep the old shape. Sample counts sit in a parallel list where entry i belongs to the
 * segment leaving point i, so inserting, removing or reordering points changes both lists alike.
 * Lookups by label turn names into point indices, then into raw fractions of the chain or into a
 * temporary span.
 */
#include "geometry/bezier/bezier_path.h"

namespace quillory {

BezierPath::BezierPath(BezierPathPoints points, bool loop, const IntArray& distro, int density)
    : BezierPath(make<BezierPathPoints>(std::move(points)), loop, distro, density) {}

// The base is initialized before the members, so *points is read before the reference is moved
// away.
BezierPath::BezierPath(Ref<BezierPathPoints> points, bool loop, const IntArray& distro, int density)
    : BezierChain(*points, loop), pointDensity(density), _points(std::move(points)) {
    setPointDistro(distro);
}

Ref<BezierPath> BezierPath::makeWithNumPoints(int count, bool loop) {
    BezierPathPoints points;
    for (int i = 0; i < count; ++i)
        points.push(make<BezierPathPoint>());
    return make<BezierPath>(std::move(points), loop);
}

Ref<BezierPath> BezierPath::getEmptyPathBasedOn(const BezierPath& path) {
    BezierPathPoints points;
    for (const auto& point : path.getPoints())
        points.push(make<BezierPathPoint>())->label = point->label;
    auto empty =
        make<BezierPath>(std::move(points), path.doLoop(), path.pointDistroData(), path.pointDensity);
    empty->label = path.label;
    // This shares the counts instead of copying them, so changing them in place on either path
    // later changes both.
    if (path.isWeighted()) empty->matchDistro(path);
    return empty;
}

BezierPathPoints BezierPath::clonePoints() const {
    BezierPathPoints points;
    for (const auto& point : *_points)
        points.push(point->clone());
    return points;
}

Ref<BezierPath> BezierPath::cloneWithWeighting(bool weighted) const {
    auto path = make<BezierPath>(clonePoints(), doLoop(), *_distroData, pointDensity);
    path->label = label;
    path->initialVertexFrac = initialVertexFrac;
    path->setDoWeighting(weighted);
    return path;
}

Ref<BezierPath> BezierPath::getSubPath(int start, int end, bool clonePoints) const {
    // Unwrapping the end keeps the loop ascending: with 4 points, 3 to 1 becomes 3 to 5 and visits
    // 3, 0, 1.
    if (end < start) end += _points->count();
    BezierPathPoints points;
    for (int i = start; i <= end; ++i) {
        const auto& point = getPoint(wrapIndex(i, _points->count()));
        points.push(clonePoints ? point->clone() : point);
    }
    return make<BezierPath>(std::move(points));
}

void BezierPath::matchState(const BezierPath& other) {
    // Points are matched by index, so the other path needs at least as many; its extra ones are
    // ignored. The loop flag and sample counts here stay as they are.
    for (int i = 0; i < _points->count(); ++i)
        getPoint(i)->matchState(*other.getPoint(i));
    label = other.label;
    initialVertexFrac = other.initialVertexFrac;
    rebuildUnlessSuspended();
}

void BezierPath::insertPoint(Ref<BezierPathPoint> point, int index) {
    // Read before the insertion: the first point of an open path adds no segment, while the first
    // point of a loop does.
    const bool addsSegment = doLoop() || !_points->isEmpty();
    padDistroData();
    _points->insert(index, std::move(point));
    _distroData->insert(index, 1);
    if (_doWeighting && addsSegment) _distroHandler->insertSegment(index, _distroHandler->defaultDistro);
    rebuildUnlessSuspended();
}

void BezierPath::removePoint(int index) {
    padDistroData();
    _points->remove(index);
    _distroData->remove(index);
    if (_doWeighting) _distroHandler->removeSegment(index);
    rebuildUnlessSuspended();
}

void BezierPath::shiftPointSequence(int count) {
    padDistroData();
    const int length = _points->count();
    // This is the old index of the point that becomes first: moving 1 of 4 points to the front
    // gives wrapIndex(-1, 4) = 3.
    const int newFirst = wrapIndex(-count, length);
    std::rotate(_points->begin(), _points->begin() + newFirst, _points->end());
    std::rotate(_distroData->begin(), _distroData->begin() + newFirst, _distroData->begin() + length);
    resetHandlerFromData();
    rebuildUnlessSuspended();
}

BezierPath& BezierPath::reverse() {
    // Counts follow their segments, so for three points the counts 2, 5, 1 become 5, 2, 1. The
    // reversal below needs an entry for each of them.
    padDistroData();
    for (const auto& point : *_points)
        point->reverse();
    _points->reverse();

    // The last count stays put: it is a loop's closing segment, or an open path's spare.
    std::reverse(_distroData->begin(), _distroData->begin() + std::max(_points->count() - 1, 0));
    resetHandlerFromData();
    // Unlike shifting or scaling, reversing also ends a suspension.
    rebuild();
    return *this;
}

void BezierPath::rebuild() {
    _suspendRebuild = false;
    updateBezierChain();
}

void BezierPath::rebuildUnlessSuspended() {
    if (!_suspendRebuild) updateBezierChain();
}

void BezierPath::shiftPoints(double dx, double dy) {
    for (const auto& point : *_points)
        point->plus({dx, dy});
    rebuildUnlessSuspended();
}

void BezierPath::rotatePoints(double angle) {
    for (const auto& point : *_points)
        point->rotate(angle);
    rebuildUnlessSuspended();
}

void BezierPath::scalePoints(double factor) {
    for (const auto& point : *_points)
        point->scale(factor);
    rebuildUnlessSuspended();
}

void BezierPath::scalePointsX(double factor) {
    for (const auto& point : *_points)
        point->scaleX(factor);
    rebuildUnlessSuspended();
}

void BezierPath::scalePointsY(double factor) {
    for (const auto& point : *_points)
        point->scaleY(factor);
    rebuildUnlessSuspended();
}

Ref<BezierPathPoint> BezierPath::getPointByLabel(std::string_view name) const {
    const int index = getSourceIndexForLabel(name);
    return index < 0 ? nullptr : getPoint(index);
}

int BezierPath::getSourceIndexForLabel(std::string_view name) const {
    for (int i = 0; i < _points->count(); ++i)
        if (getPoint(i)->label == name) return i;
    return -1;
}

double BezierPath::getFracForLabel(std::string_view name) const {
    const int index = getSourceIndexForLabel(name);
    return index < 0 ? -1 : ratio(index, _points->count());
}

double BezierPath::getRawFracBetween(std::string_view from, std::string_view to, double t) const {
    return getRawFracBetweenIndices(getSourceIndexForLabel(from), getSourceIndexForLabel(to), t);
}

double BezierPath::getRawFracBetweenIndices(int from, int to, double t) const {
    const int count = _points->count();
    // An end behind the start is taken one lap further: from 3 to 1 of 4 points at t = 0.5, the
    // blend of 3 and 5 is 4, and 4 / 4 wraps to 0, the first point.
    return std::fmod(blendNumbers(from, to < from ? to + count : to, t) / count, 1);
}

Point2d BezierPath::getPointBetween(std::string_view from, std::string_view to, double t) const {
    // Here t runs by point index, not by distance, so equal steps can cover unequal lengths.
    return getRawPointAtFrac(getRawFracBetween(from, to, t));
}

double BezierPath::getAngleBetween(std::string_view from, std::string_view to, double t) const {
    return getRawAngleAtFrac(getRawFracBetween(from, to, t));
}

Point2d BezierPath::getNormalizedPointBetween(std::string_view from, std::string_view to, double frac) const {
    return getSpanBetween(from, to).getNormalizedPointAtFrac(frac);
}

double BezierPath::getNormalizedAngleBetween(std::string_view from, std::string_view to, double frac) const {
    return getSpanBetween(from, to).getNormalizedAngleAtFrac(frac);
}

/// The answer is shared, to keep its storage, and good until the next call.
const BezierChain& BezierPath::getSpanBetween(std::string_view from, std::string_view to) const {
    static BezierChain span;
    static BezierPathPoints ends;
    // An unknown label adds no end, so the span is then built from fewer than two points.
    for (const std::string_view name : {from, to})
        if (auto point = getPointByLabel(name)) ends.push(std::move(point));
    span.updateBezierChainFromBezPts(ends);
    // The callers look up by arc length, which has to be measured again for the new ends.
    span.initNormalize();
    // Emptied so that the next call starts afresh and this list doesn't keep the points alive.
    ends.clear();
    return span;
}

} // namespace quillory
