/*
 * Evaluates joined cubic segments by fraction, by arc length and as a graph of y over x. A raw
 * fraction picks a segment and a place within it; getPointAtFrac is virtual, and the angles,
 * samples and lengths built on it follow an override. initNormalize walks the segments into a
 * table of running distances, which the arc-length calls search or interpolate. A rebuild clears
 * only the flag, so the old table stays in use until initNormalize runs again.
 */
#include "geometry/bezier/bezier_chain.h"

#include "geometry/pen.h"
#include "runtime/short_cuts.h"

namespace quillory {

namespace {

/// The small step over which directions and rates are measured.
constexpr double PROBE = 0.001;

// Takes the direction between a point just behind and one just ahead. On an open chain these may
// fall past an end, on its straight extension.
template <class PointAt>
double measureAngle(double frac, bool loop, PointAt pointAt) {
    double behind = frac - PROBE;
    double ahead = frac + PROBE;
    // On a loop the probe crosses the seam: from 0.0005 it looks back to 0.9995.
    if (loop && behind < 0) behind += 1;
    if (loop && ahead > 1) ahead -= 1;
    return angleBetweenPoints(pointAt(ahead), pointAt(behind));
}

// Looks ahead only, so that the point returned also serves as one end of the angle and two
// evaluations suffice. The angle can therefore differ slightly from measureAngle's on a bend.
template <class PointAt>
PointAnglePair measurePointAndAngle(double frac, bool loop, PointAt pointAt) {
    if (loop && frac < 0) frac += 1;
    double ahead = frac + PROBE;
    if (loop && ahead > 1) ahead -= 1;
    const Point2d point = pointAt(frac);
    return {point, angleBetweenPoints(pointAt(ahead), point)};
}

} // namespace

BezierChain::BezierChain(const BezierPathPoints& points, bool loop) {
    updateBezierChainFromBezPts(points, loop);
}

BezierSegment BezierChain::getBezierSegment(const BezierPathPoint& from, const BezierPathPoint& to) {
    return {from, from.getHandlePos(1), to.getHandlePos(0), to};
}

void BezierChain::updateBezierChainFromBezPts(const BezierPathPoints& points, bool loop) {
    _numPoints = points.count();
    _doLoop = loop;
    _isNormalized = false;
    // Four points make 3 segments when open and 4 when looped; the modulo below joins the last
    // point back to the first.
    _segments.setLength(loop ? _numPoints : _numPoints - 1);
    for (int i = 0; i < numSegs(); ++i)
        _segments[i] = getBezierSegment(*points[i], *points[(i + 1) % _numPoints]);
}

Point2d BezierChain::getRawPointAtFrac(double frac) const {
    if (_segments.isEmpty() || std::isnan(frac)) return {};
    const double along = numSegs() * frac;
    if (frac < 0) {
        const BezierSegment& first = _segments.first();
        // Follows the start tangent by repeating the first small step: with 4 segments, -0.01 is
        // -0.04 of a segment, or 40 steps backward.
        return first.a + (first.getValue(PROBE) - first.a) * (along / PROBE);
    }
    // A fraction of exactly 1 belongs here and gives the last point; below it would index one
    // segment too many.
    if (along >= numSegs()) {
        const BezierSegment& last = _segments.last();
        return last.d + (last.d - last.getValue(1 - PROBE)) * ((along - numSegs()) / PROBE);
    }
    const int index = static_cast<int>(along);
    return _segments[index].getValue(along - index);
}

double BezierChain::getAngleAtFrac(double frac) const {
    return measureAngle(frac, _doLoop, [this](double at) { return getPointAtFrac(at); });
}

double BezierChain::getRawAngleAtFrac(double frac) const {
    return measureAngle(frac, _doLoop, [this](double at) { return getRawPointAtFrac(at); });
}

PointAnglePair BezierChain::getPointAndAngleAtFrac(double frac) const {
    return measurePointAndAngle(frac, _doLoop, [this](double at) { return getPointAtFrac(at); });
}

PointAnglePair BezierChain::getRawPointAndAngleAtFrac(double frac) const {
    return measurePointAndAngle(frac, _doLoop, [this](double at) { return getRawPointAtFrac(at); });
}

Point2d BezierChain::getRateAtFrac(double frac) const {
    return (getRawPointAtFrac(frac + PROBE) - getRawPointAtFrac(frac)) / PROBE;
}

double BezierChain::getMaxY(int samples) const {
    double maxY = -INF;
    for (int i = 0; i < samples; ++i)
        maxY = std::max(maxY, getPointAtFrac(ratio(i, samples - 1)).y);
    return maxY;
}

PointArray BezierChain::getBezPtCoords() const {
    PointArray points;
    for (int i = 0; i < numSegs(); ++i)
        points.push(getPointAtFrac(getFracAtIndex(i)));
    return points;
}

PointArray BezierChain::returnPoints(int count) const {
    PointArray points;
    for (int i = 0; i < count; ++i)
        points.push(getPointAtFrac(ratio(i, count - 1)));
    return points;
}

double BezierChain::getTotalLength(double step) const {
    // Rounding up keeps steps no longer than asked: 0.3 gives 4 steps of 0.25.
    const int steps = ceilToInt(1 / step);
    double length = 0;
    Point2d from = getPointAtFrac(0);
    for (int i = 1; i <= steps; ++i) {
        const Point2d to = getPointAtFrac(ratio(i, steps));
        length += pointDistance(from, to);
        from = to;
    }
    return length;
}

void BezierChain::render(Pen& pen, int count, double scale) const {
    constexpr int LEAD_IN = 100;
    // Negative fractions draw the lead-in, which for a count of 100 starts at -1.
    for (int i = -LEAD_IN; i <= count; ++i)
        pen.moveOrLineTo(getRawPointAtFrac(ratio(i, count)) * scale, i == -LEAD_IN);
}

double BezierChain::getYForX(double x) const {
    constexpr double OVERHANG = 0.001;
    // The first segment ending at or beyond x answers, so segment ends must rise in x. The
    // overhang lets an x just past the last end still find a segment.
    for (const BezierSegment& segment : _segments)
        if (segment.d.x + OVERHANG >= x) return segment.getYForX(x);
    return 0;
}

double BezierChain::getPreciseYForX(double x) const {
    // Zero is taken as no answer from a segment; if none gives another value, the result stays
    // -INF.
    double maxY = -INF;
    for (const BezierSegment& segment : _segments)
        if (const double y = segment.getYForX(x); y != 0) maxY = std::max(maxY, y);
    return maxY;
}

void BezierChain::initNormalize() {
    // A changed density takes effect only when the flag has been cleared and this runs again.
    if (_isNormalized) return;
    _isNormalized = true;
    _distances.clear();
    if (_segments.isEmpty() || _distResolution < 1) return;

    // Entries are evenly spaced in raw fraction, not in distance: 3 segments at 20 samples give
    // 61, the first being 0. Each adds a straight chord to the sum.
    _distances.push(0);
    for (const BezierSegment& segment : _segments) {
        Point2d from = segment.a;
        for (int i = 1; i <= _distResolution; ++i) {
            const Point2d to = segment.getValue(ratio(i, _distResolution));
            _distances.push(_distances.last() + pointDistance(from, to));
            from = to;
        }
    }
}

double BezierChain::getFracPastSample(int sample, double dist) const {
    const double length = _distances[sample + 1] - _distances[sample];
    // Coincident samples have no length to divide by, so the earlier one is used. Otherwise,
    // halfway past sample 30 of 61 entries gives 30.5 / 60.
    const double within = length > 0 ? (dist - _distances[sample]) / length : 0;
    return (sample + within) / (_distances.count() - 1);
}

double BezierChain::getFracAtDist(double dist) const {
    const double total = totalDist();
    const bool isInRange = dist >= 0 && dist <= total;
    if (isInRange && !_distances.isEmpty()) {
        // Searching from the second entry makes distance 0 land in the first interval instead of
        // before it.
        const auto end = std::lower_bound(_distances.begin() + 1, _distances.end(), dist);
        return getFracPastSample(static_cast<int>(end - _distances.begin()) - 1, dist);
    }
    // A chain shorter than the probe has no usable slope at its ends. This also keeps the calls
    // below within range, so they recurse only once.
    if (!(total >= PROBE)) return 0;
    // Past either end the fraction goes on at the rate measured over the nearest probe of
    // distance, so it joins up without a jump.
    if (dist < 0) return dist * getFracAtDist(PROBE) / PROBE;
    if (dist > total && total < INF) return 1 + (dist - total) * (1 - getFracAtDist(total - PROBE)) / PROBE;
    return 0;
}

double BezierChain::getNormalizedFracAtFrac(double rawFrac) const {
    if (rawFrac == 1) return 1;
    if (totalDist() == 0) return 0;
    const IntFloatPair step =
        ShortCuts::getIndexAndRemainderForProgAndCountBetweenPoints(rawFrac, _distances.count(), false);
    // The inverse of getFracAtDist, as a share of the total: blends the distances on either side
    // of the raw fraction.
    return blendNumbers(_distances[step.index], _distances[step.index + 1], step.frac) / totalDist();
}

double BezierChain::getDistAtIndex(int index) const {
    if (_segments.isEmpty()) return 0;
    // With 61 entries and 3 segments, index 1 gives 60 * 1 / 3 + 1 = 21, one past the point's own
    // sample. Index 3 gives 61, beyond the table, and so the total.
    const int sample = (_distances.count() - 1) * index / numSegs() + 1;
    return _distances.hasIndex(sample) ? _distances[sample] : totalDist();
}

double BezierChain::getSegmentLength(int index) const {
    // A loop's last segment wraps to index 0, whose distance is smaller: with a total of 100, 1 -
    // 70 = -69 becomes 31.
    const double length = getDistAtIndex(wrapIndex(index + 1, _numPoints)) - getDistAtIndex(index);
    return length < 0 ? length + totalDist() : length;
}

Point2d BezierChain::getNormalizedRateAtFrac(double frac) const {
    return (getNormalizedPointAtFrac(frac + PROBE) - getNormalizedPointAtFrac(frac)) / PROBE;
}

} // namespace quillory
