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

/// The same for a triangle, in the order of the outline that it was cut from.
double twiceArea(const EarCut::Triangle& triangle, std::span<const Point2d> outline) {
    const auto [a, b, c] = triangle;
    return cross(outline[b] - outline[a], outline[c] - outline[a]);
}

} // namespace

bool EarClipper::triangulate(std::span<const Point2d> outline, EarCut& cut) {
    cut.clear();
    const double area = twiceSignedArea(outline);
    if (!std::isnormal(area)) return false;
    _noise = std::abs(area) * ROUNDING_NOISE;
    _slack = std::sqrt(_noise);
    link(outline, area < 0);

    double overlap = 0;
    int start = 0;
    for (int left = _corners.count(); left >= 3; --left) {
        int tip = findEar(start);
        if (tip < 0) tip = findSlightestCorner(start);
        overlap += std::max(0.0, -_corners[tip].turn);
        if (overlap > std::abs(area) * ALLOWED_OVERLAP) {
            cut.clear();
            return false;
        }
        clip(tip, cut);

        // Skipping a corner spreads the cuts round the outline, where a fan would give slivers.
        start = _corners[_corners[tip].next].next;
    }
    return true;
}

// Cut from any outline of the same points, the triangles cover each part of the plane as often as the outline
// winds round it, once each is counted by which way it turns. While none has turned over, then, they cover a
// plain outline once, and no more.
bool EarClipper::stillCovers(const EarCut& cut, std::span<const Point2d> outline) {
    if (cut.corners() != static_cast<int>(outline.size()) || cut.triangles.isEmpty()) return false;
    const double noise = std::abs(twiceSignedArea(outline)) * ROUNDING_NOISE;
    return std::ranges::all_of(
               cut.triangles,
               [&](const Triangle& triangle) { return twiceArea(triangle, outline) >= -noise; }) &&
           std::ranges::all_of(cut.seams, [&](const Triangle& triangle) {
               return std::abs(twiceArea(triangle, outline)) <= noise;
           });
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
    if (isDent && !wasDent) addDent(index);
    if (wasDent && !isDent) removeDent(index);
}

EarClipper::Dents::const_iterator EarClipper::firstDentFrom(double y) const {
    return std::ranges::lower_bound(_dents, y, {}, &Dent::y);
}

void EarClipper::addDent(int index) {
    const double y = _corners[index].place.y;
    _dents.insert(firstDentFrom(y), {y, index});
}

void EarClipper::removeDent(int index) {
    _dents.erase(
        std::ranges::find(firstDentFrom(_corners[index].place.y), _dents.cend(), index, &Dent::corner));
}

bool EarClipper::isEar(int index) const {
    const Corner& tip = _corners[index];
    if (tip.turn <= _noise) return tip.turn >= -_noise;

    const Ear ear{_corners[tip.previous].place, tip.place, _corners[tip.next].place};
    const auto [left, right] = std::minmax({ear[0].x, ear[1].x, ear[2].x});
    const auto [top, bottom] = std::minmax({ear[0].y, ear[1].y, ear[2].y});

    // Most ears are tiny, so only the few dents level with one are worth a look.
    for (auto dent = firstDentFrom(top - _slack); dent != _dents.end() && dent->y <= bottom + _slack;
         ++dent) {
        const Corner& corner = _corners[dent->corner];
        const bool isBeside = corner.place.x < left - _slack || corner.place.x > right + _slack;
        if (!isBeside && pokesInto(corner, ear)) return false;
    }
    return true;
}

/// A corner may rest on the ear's two outer edges, as the far side of a seam does, so long as the outline
/// does not go on from there into the ear.
bool EarClipper::pokesInto(const Corner& dent, const Ear& ear) const {
    const auto insideEdge = [&](int edge, Point2d point) {
        return cross(ear[(edge + 1) % 3] - ear[edge], point - ear[edge]);
    };
    std::array<bool, 3> restsOn{};
    for (const int edge : {2, 0, 1}) {
        const double inside = insideEdge(edge, dent.place);
        if (inside < -_noise) return false;
        restsOn[edge] = inside <= _noise;
    }
    if (!restsOn[0] && !restsOn[1]) return true;

    const auto leadsInward = [&](int neighbor, double margin) {
        for (const int edge : {0, 1, 2})
            if (restsOn[edge] && insideEdge(edge, _corners[neighbor].place) <= margin) return false;
        return true;
    };
    if (leadsInward(dent.previous, _noise) || leadsInward(dent.next, _noise)) return true;

    // A corner that lines the tip on both sides makes it a bend in a neck of no width, with nothing inside.
    return restsOn[0] && restsOn[1] && leadsInward(dent.previous, -_noise) && leadsInward(dent.next, -_noise);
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

void EarClipper::clip(int index, EarCut& cut) {
    const Corner& tip = _corners[index];

    // A flat triangle is needed only to seal a cut. Along a seam it would show as specks.
    Corner& before = _corners[tip.previous];
    before.isCut = before.isCut || tip.isCut || std::abs(tip.turn) > _noise;
    (before.isCut ? cut.triangles : cut.seams).push({tip.previous, index, tip.next});

    if (tip.turn <= _noise) removeDent(index);
    before.next = tip.next;
    _corners[tip.next].previous = tip.previous;
    measure(tip.previous);
    measure(tip.next);
}

} // namespace quillory
