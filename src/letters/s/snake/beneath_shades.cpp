#include "letters/s/snake/beneath_shades.h"

#include "runtime/numbers.h"

#include <bit>
#include <cmath>

namespace quillory::letter_s {

namespace {

/// Rings nearer each other along the body than this many of their radii are neighbours round a bend, never
/// one beneath the other: the tightest curl is no tighter than the tube is thick.
constexpr double NEIGHBOUR_REACH = 1.6;

/// A thin tail coming out from under the body is still shaded this far past its edge, in the body's radii.
constexpr double SHADE_FALL = 0.8;

/// The rings of a stretch: no more than the bits of an unsigned, one for each.
constexpr int STRETCH_RINGS = 16;
static_assert(STRETCH_RINGS <= 32);

/// Reaches and spreads are this much longer than they might be, so that rounding never passes over a ring
/// that casts a shade.
constexpr double ROUNDING_MARGIN = 1e-9;

/// Wholly dark once the ring lies inside the stretch over it, and clear a little beyond its edge.
double shadeCast(double apart, double radius, double over) {
    const double fall = std::max(radius, SHADE_FALL * over);
    return clampToUnit((over + fall - apart) / (fall + radius));
}

/// The farthest from a ring that another no wider than `widest` can lie and still shade it more than it is
/// already shaded.
double farthestReach(double radius, double beneath, double widest) {
    const double fall = std::max(radius, SHADE_FALL * widest);
    return (widest + (1 - beneath) * fall - beneath * radius) * (1 + ROUNDING_MARGIN);
}

bool isWithin(Point2d from, Point2d to, double reach) {
    const Point2d apart = to - from;
    return apart.x * apart.x + apart.y * apart.y < reach * reach;
}

bool isFinitePoint(Point2d point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

} // namespace

const FloatArray& BeneathShades::find(const PointArray& centers, const FloatArray& radii) {
    _shades.clear();
    _shades.setLength(centers.count());
    std::fill(_shades.begin(), _shades.end(), 0.0);
    if (!measure(centers, radii)) return _shades;
    // The ring that shades one most is most often the one that shades its neighbour most, so it is tried
    // first.
    _deepest = 0;
    _farFromNeighbours = 0;
    for (int stretch = 0; stretch < _stretches.count(); ++stretch) {
        findStretchesInReachOf(stretch);
        const int first = stretch * STRETCH_RINGS;
        for (int ring = first; ring < std::min(first + STRETCH_RINGS, centers.count()); ++ring)
            _shades[ring] = shadeOf(ring, centers, radii);
    }
    return _shades;
}

/// False where no ring can shade another.
bool BeneathShades::measure(const PointArray& centers, const FloatArray& radii) {
    _along.clear();
    _widest = 0;
    for (int ring = 0; ring < centers.count(); ++ring) {
        if (!isFinitePoint(centers[ring]) || !std::isfinite(radii[ring])) return false;
        _widest = std::max(_widest, radii[ring]);
        const double gap = ring == 0 ? 0 : pointDistance(centers[ring - 1], centers[ring]);
        _along.push(ring == 0 ? 0 : _along.last() + gap);
    }
    if (!(_widest > 0)) return false;
    measureStretches(centers, radii);
    return true;
}

void BeneathShades::measureStretches(const PointArray& centers, const FloatArray& radii) {
    _stretches.clear();
    for (int first = 0; first < centers.count(); first += STRETCH_RINGS) {
        const int end = std::min(first + STRETCH_RINGS, centers.count());
        Stretch stretch{.middle = centers[(first + end) / 2]};
        for (int ring = first; ring < end; ++ring) {
            stretch.spread = std::max(stretch.spread, pointDistance(stretch.middle, centers[ring]));
            stretch.widest = std::max(stretch.widest, radii[ring]);
        }
        stretch.spread *= 1 + ROUNDING_MARGIN;
        _stretches.push(stretch);
    }
}

/// The stretches nearer the head that some ring of this one may lie beneath.
void BeneathShades::findStretchesInReachOf(int under) {
    const Stretch& below = _stretches[under];
    _inReach.clear();
    for (int above = 0; above <= under; ++above) {
        const Stretch& stretch = _stretches[above];
        const double apart = pointDistance(below.middle, stretch.middle) - below.spread - stretch.spread;
        if (apart < farthestReach(below.widest, 0, stretch.widest)) _inReach.push(above);
    }
}

/// The first ring nearer the head that is a neighbour of this one round a bend: every ring before it may lie
/// over it. Those farther along than any two rings' neighbours are passed over at once; they only ever grow
/// in number from one ring to the next.
int BeneathShades::firstNeighbourOf(int ring, const FloatArray& radii) {
    const double along = _along[ring];
    const double radius = radii[ring];
    while (along - _along[_farFromNeighbours] >= 2 * NEIGHBOUR_REACH * _widest)
        ++_farFromNeighbours;
    int over = _farFromNeighbours;
    while (over < ring && !(along - _along[over] < NEIGHBOUR_REACH * (radius + radii[over])))
        ++over;
    return over;
}

/// The shade cast by the ring that shaded the last ring most, or by whichever of the rings on either side of
/// it along the body shades this one more, and so on while the shade deepens. A ring beneath the body lies
/// beneath one stretch of it, and most often this finds the deepest shade at once, so that little else is in
/// reach of deepening it.
double BeneathShades::climbToDeepest(int ring, int beforeRing, const PointArray& centers,
                                     const FloatArray& radii) {
    const Point2d center = centers[ring];
    const double radius = radii[ring];
    const auto shadeBy = [&](int over) {
        return shadeCast(pointDistance(center, centers[over]), radius, radii[over]);
    };
    if (_deepest >= beforeRing || !isWithin(center, centers[_deepest], farthestReach(radius, 0, _widest)))
        return 0;
    double beneath = shadeBy(_deepest);
    if (!(beneath > 0)) return beneath;
    for (const int step : {1, -1}) {
        for (int over = _deepest + step; over >= 0 && over < beforeRing; over += step) {
            const double shade = shadeBy(over);
            if (!(shade > beneath)) break;
            beneath = shade;
            _deepest = over;
        }
    }
    return beneath;
}

double BeneathShades::shadeOf(int ring, const PointArray& centers, const FloatArray& radii) {
    const double radius = radii[ring];
    if (!(radius > 0)) return 0;
    const int beforeRing = firstNeighbourOf(ring, radii);
    const Point2d center = centers[ring];
    double beneath = climbToDeepest(ring, beforeRing, centers, radii);
    for (const int above : _inReach) {
        const int first = above * STRETCH_RINGS;
        if (first >= beforeRing || beneath >= 1) break;
        const Stretch& stretch = _stretches[above];
        const double reach = farthestReach(radius, beneath, stretch.widest);
        if (!isWithin(center, stretch.middle, reach + stretch.spread)) continue;
        // Which of the stretch's rings are in reach is found without a branch for each, since few are.
        const int end = std::min(first + STRETCH_RINGS, beforeRing);
        unsigned near = 0;
        for (int over = first; over < end; ++over)
            near |= static_cast<unsigned>(isWithin(center, centers[over], reach)) << (over - first);
        for (; near != 0; near &= near - 1) {
            const int over = first + std::countr_zero(near);
            const double shade = shadeCast(pointDistance(center, centers[over]), radius, radii[over]);
            if (shade > beneath) {
                beneath = shade;
                _deepest = over;
            }
        }
    }
    return beneath;
}

} // namespace quillory::letter_s
