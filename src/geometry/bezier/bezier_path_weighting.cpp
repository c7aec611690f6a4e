/*
 * Lets a path spread its samples unevenly by giving each segment a count of points. The counts
 * live in an array that paths may share, and a handler built from it on demand translates
 * fractions. Edits to single counts or to the scale must reach both, or the two drift apart.
 */
#include "geometry/bezier/bezier_path.h"

namespace quillory {

// A normalized path refuses weighting, so the two never combine here.
void BezierPath::setDoWeighting(bool weighted) {
    _doWeighting = weighted && !isNormalized();
    if (_doWeighting) calculateWeighting();
}

void BezierPath::calculateWeighting() {
    if (_weightingCalculated) return;
    _weightingCalculated = true;
    padDistroData();
    // One segment per point in a loop, one fewer in an open path: 5 points make 5 or 4. The counts
    // are still padded to one per point.
    _distroHandler = make<PointDistroHandler>(_points->count() - (doLoop() ? 0 : 1), 1, doLoop());
    _distroHandler->resetFromArray(*_distroData);
}

void BezierPath::initNormalize() {
    BezierChain::initNormalize();
    _doWeighting = false;
}

Point2d BezierPath::getPointAtFrac(double frac) const {
    // setDoWeighting builds the handler when it turns weighting on, so it exists here.
    return getRawPointAtFrac(_doWeighting ? _distroHandler->translateFrac(frac) : frac);
}

void BezierPath::setPointDistro(const IntArray& counts) {
    // A new array, so paths that shared the old one keep their counts.
    _distroData = make<IntArray>(counts.copy());
    padDistroData();
}

void BezierPath::matchDistro(const BezierPath& other) {
    // Shares the array instead of copying it. Clearing the flag below makes setDoWeighting build a
    // new handler from these counts.
    _distroData = other._distroData;
    initialVertexFrac = other.initialVertexFrac;
    _weightingCalculated = false;
    setDoWeighting(true);
}

void BezierPath::setDistroForSeg(int segment, int count) {
    padDistroData();
    _distroData->set(segment, count);
    if (_distroHandler) _distroHandler->setDistro(segment, count);
}

void BezierPath::roundDistroToScale(double factor) {
    for (int& count : *_distroData)
        count = PointDistroHandler::scaleCount(count, factor);
    if (_distroHandler) _distroHandler->roundToScale(factor);
}

int BezierPath::getDistroIndexForSourceIndex(double sourceIndex) const {
    return _distroHandler ? _distroHandler->getIndexForSourceIndex(sourceIndex) : 0;
}

FloatArray BezierPath::getDistroProgArray(bool appendOne) const {
    FloatArray progs;
    for (int i = 0; i < totalDistroPoints(); ++i)
        progs.push(getFracAtDistroIndex(i));
    if (appendOne) progs.push(1);
    return progs;
}

int BezierPath::getFirstVertexIndex() const {
    // Wrapping covers a fraction of 1: with 12 points it gives 12, which becomes vertex 0.
    return wrapIndex(floorToInt(initialVertexFrac * totalDistroPoints()), totalDistroPoints());
}

/// The list of points is live, so it may have grown behind the path's back.
void BezierPath::padDistroData() {
    // Only ever grows; counts beyond the last point are left in place.
    while (_distroData->count() < _points->count())
        _distroData->push(1);
}

void BezierPath::resetHandlerFromData() {
    if (_doWeighting) _distroHandler->resetFromArray(*_distroData);
}

} // namespace quillory
