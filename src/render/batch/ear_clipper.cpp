#include "render/batch/ear_clipper.h"

namespace quillory {
namespace {

// Both are shares of the outline's area.
constexpr double ROUNDING_NOISE = 1e-10;

/// An outline in mid-morph may tie a knot too small to see, which must not cost it its whole fill.
constexpr double ALLOWED_OVERLAP = 0.005;

double twiceSignedArea(std::span<const Point2d> outline) {
    double sum = 0;
    for (std::size_t i = 2; i < outline.size(); ++i)
        sum += cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    return sum;
}

} // namespace

bool EarClipper::triangulate(std::span<const Point2d> outline) {
    _triangles.clear();
    const double area = twiceSignedArea(outline);
    if (!std::isnormal(area)) return false;
    _noise = std::abs(area) * ROUNDING_NOISE;
    link(outline, area < 0);

    double overlap = 0;
    int start = 0;
    for (int left = _corners.count(); left >= 3; --left) {
        int tip = findEar(start);
        if (tip < 0) tip = findSlightestCorner(start);
        overlap += std::max(0.0, -_corners[tip].turn);
        if (overlap > std::abs(area) * ALLOWED_OVERLAP) return false;
        clip(tip);

        // Skipping a corner spreads the cuts round the outline, where a fan would give slivers.
        start = _corners[_corners[tip].next].next;
    }
    return true;
}

void EarClipper::link(std::span<const Point2d> outline, bool reversed) {
    const int count = static_cast<int>(outline.size());
    _corners.clear();
    _dents.clear();
    for (int i = 0; i < count; ++i) {
        const int before = (i == 0 ? count : i) - 1;
        const int after = i + 1 == count ? 0 : i + 1;
        _corners.push({outline[i], reversed ? after : before, reversed ? before : after, INF});
    }
    for (int i = 0; i < count; ++i)
        measure(i);
}

void EarClipper::measure(int index) {
    Corner& corner = _corners[index];
    const bool wasDent = corner.turn <= _noise;
    corner.turn =
        cross(corner.place - _corners[corner.previous].place, _corners[corner.next].place - corner.place);
    const bool isDent = corner.turn <= _noise;
    if (isDent && !wasDent) _dents.push(index);
    if (wasDent && !isDent) _dents.removeObject(index);
}

bool EarClipper::isEar(int index) const {
    const Corner& tip = _corners[index];
    if (tip.turn <= _noise) return tip.turn >= -_noise;

    // A point on one of the ear's outer edges is the far side of a seam, and does no harm. One on the cut
    // does.
    const Point2d a = _corners[tip.previous].place;
    const Point2d b = tip.place;
    const Point2d c = _corners[tip.next].place;
    return std::ranges::none_of(_dents, [&](int dent) {
        const Point2d point = _corners[dent].place;
        return cross(a - c, point - c) >= -_noise && cross(b - a, point - a) > _noise &&
               cross(c - b, point - b) > _noise;
    });
}

int EarClipper::findEar(int start) const {
    int index = start;
    do {
        if (isEar(index)) return index;
        index = _corners[index].next;
    } while (index != start);
    return -1;
}

int EarClipper::findSlightestCorner(int start) const {
    int slightest = start;
    for (int index = _corners[start].next; index != start; index = _corners[index].next)
        if (std::abs(_corners[index].turn) < std::abs(_corners[slightest].turn)) slightest = index;
    return slightest;
}

void EarClipper::clip(int index) {
    const Corner& tip = _corners[index];
    _triangles.push({tip.previous, index, tip.next});
    if (tip.turn <= _noise) _dents.removeObject(index);
    _corners[tip.previous].next = tip.next;
    _corners[tip.next].previous = tip.previous;
    measure(tip.previous);
    measure(tip.next);
}

} // namespace quillory
