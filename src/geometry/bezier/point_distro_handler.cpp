/*
 * Keeps a sample count for each segment and converts between raw fractions, where segments have
 * equal shares, weighted fractions, where samples do, and sample indices. `_numPoints` caches the
 * sum of the counts, so a change to them must end in `resetTotalDistro`.
 */
#include "geometry/bezier/point_distro_handler.h"

#include "runtime/numbers.h"

#include <numeric>

namespace quillory {

PointDistroHandler::PointDistroHandler(int numSegs, int defaultDistro, bool loop)
    : defaultDistro(defaultDistro), _counts(IntArray::filled(numSegs, defaultDistro)), _doLoop(loop) {
    resetTotalDistro();
}

Ref<PointDistroHandler> PointDistroHandler::clone() const {
    auto handler = make<PointDistroHandler>(numSegs(), 0, _doLoop);
    handler->resetFromArray(_counts);
    return handler;
}

void PointDistroHandler::resetTotalDistro() {
    _numPoints = countSamplesBefore(numSegs());
}

void PointDistroHandler::setDistro(int segment, int count) {
    if (!_counts.hasIndex(segment)) return;
    _counts[segment] = count;
    resetTotalDistro();
}

void PointDistroHandler::insertSegment(int index, int count) {
    _counts.insert(std::min(index, numSegs()), count);
    resetTotalDistro();
}

void PointDistroHandler::removeSegment(int index) {
    if (_counts.isEmpty()) return;
    // An index past the end removes the last segment.
    _counts.remove(std::min(index, numSegs() - 1));
    resetTotalDistro();
}

void PointDistroHandler::resetFromArray(const IntArray& counts) {
    // The number of segments stays fixed: {1, 2} copied over {5, 5, 5, 5} gives {1, 2, 5, 5}, and
    // surplus counts are ignored.
    std::copy_n(counts.begin(), std::min(counts.count(), numSegs()), _counts.begin());
    resetTotalDistro();
}

int PointDistroHandler::scaleCount(int count, double factor) {
    // No segment drops below one sample, so scaling down and back up need not restore a count.
    return std::max(roundToInt(count * factor), 1);
}

void PointDistroHandler::roundToScale(double factor) {
    for (int& count : _counts)
        count = scaleCount(count, factor);
    resetTotalDistro();
}

double PointDistroHandler::getInvertedFrac(double rawFrac) const {
    // A fraction of 1 or more, or NaN, answers 0, the start.
    if (_counts.isEmpty() || !(rawFrac < 1)) return 0;
    const double along = rawFrac * numSegs();
    const int segment = std::clamp(floorToInt(along), 0, numSegs() - 1);
    // With counts 2 and 6, raw 0.75 is halfway through segment 1: (2 + 6 * 0.5) / 8 = 0.625.
    return (countSamplesBefore(segment) + _counts[segment] * (along - segment)) / _numPoints;
}

int PointDistroHandler::getNearestIndexForFrac(double frac) const {
    return roundToInt(_numPoints * frac);
}

int PointDistroHandler::getIndexForSourceIndex(double sourceIndex) const {
    const int segment = std::clamp(floorToInt(sourceIndex), 0, numSegs());
    // With counts 2 and 6, source index 2 gives 8, which a loop wraps to 0 and an open path keeps
    // as its end.
    return wrapIndex(countSamplesBefore(segment), _numPoints + (_doLoop ? 0 : 1));
}

double PointDistroHandler::getFracAtSample(double sample) const {
    if (_counts.isEmpty()) return 0;
    int segment = 0;
    // Stops at the last segment, so the final sample can reach 1. With counts 2 and 6, sample 5
    // leaves 3 in segment 1: (1 + 3 / 6) / 2 = 0.75.
    while (segment < numSegs() - 1 && sample >= _counts[segment])
        sample -= _counts[segment++];
    return (segment + sample / std::max(_counts[segment], 1)) / numSegs();
}

int PointDistroHandler::countSamplesBefore(int segment) const {
    return std::accumulate(_counts.begin(), _counts.begin() + segment, 0);
}

} // namespace quillory
