/*
 * Roughens closed outlines as if torn, but leaves edges that lie against another piece where they
 * are. Tear flattens all pieces first, then follows each outline in short steps, keeping inner
 * corners and pushing outer points aside by random depths. Untangling comes after all outlines are
 * torn, since edges of different pieces may cross, and it needs each corner's home and offset
 * apart to draw it back. Random numbers and the running depth pass from one outline to the next,
 * so the order of the paths is part of the result.
 */
#include "bundler/shapes/ragged_edge.h"

#include "runtime/random.h"

#include <algorithm>

namespace quillory::bundler {
namespace {

/// A tear at roughness 1, in the drawing's units.
constexpr double SHORTEST_BITE = 7;
constexpr double LONGEST_BITE = 24;
constexpr double DEPTH = 5.5;
constexpr double DEEP_BITE_CHANCE = 0.12;
constexpr double DEEP_BITE_FACTOR = 1.9;

/// How much of its depth one bite hands on to the next, which makes the edge wander as well as fray.
constexpr double WANDER = 0.35;

/// The outline is examined in pieces this long, and this far to the side.
constexpr double GRAIN = 1.5;
constexpr double PROBE_DISTANCE = 0.4;
constexpr double FLATNESS = 0.05;
// A turn above this gets a torn corner at once, so that a bite does not cut across a corner of the
// shape.
constexpr double SHARP_TURN = 0.4;
constexpr int UNTANGLING_ROUNDS = 12;

using Polygon = std::vector<Point2d>;

/// A corner of the torn outline: where it was, and how far it has moved.
struct Corner {
    Point2d home;
    Point2d offset;

    Point2d at() const { return home + offset; }
};

using Ring = std::vector<Corner>;

/// To the left of the direction of travel on screen, which is outward on a clockwise loop.
Point2d sideways(Point2d from, Point2d to, double length) {
    // Travel to the right, (1, 0), gives (0, -1), which is up where y grows downward.
    return scalePointToLength({to.y - from.y, from.x - to.x}, length);
}

Polygon finePolygon(const Outline& outline) {
    Polygon polygon = outline.flatten(FLATNESS, GRAIN);
    // Neighbours that coincide have no direction between them, yet every later step takes angles
    // and normals from neighbouring points. A loop's repeated end point goes for the same reason.
    const auto coincide = [](Point2d a, Point2d b) { return pointDistance(a, b) < 1e-6; };
    polygon.erase(std::unique(polygon.begin(), polygon.end(), coincide), polygon.end());
    if (polygon.size() > 1 && coincide(polygon.front(), polygon.back())) polygon.pop_back();
    return polygon;
}

class Tear {
public:
    Tear(const Shape& shape, double roughness, std::uint64_t seed) : _roughness(roughness), _random(seed) {
        for (const ShapePath& path : shape.paths)
            _paper.push_back(path.outline.flatten(FLATNESS));
    }

    Ring follow(const Outline& outline) {
        const Polygon polygon = finePolygon(outline);
        const int count = static_cast<int>(polygon.size());
        const auto point = [&](int index) { return polygon[wrapIndex(index, count)]; };
        // On an anticlockwise loop the left side is the inner one, so the sign turns probes and
        // depths round.
        const double outward = outline.signedArea() < 0 ? -1 : 1;
        std::vector<bool> isInner;
        // Entry i stands for the edge from point i to the next. All are found beforehand, because
        // the walk also needs the edge before each point, which for point 0 is the last one.
        for (int i = 0; i < count; ++i)
            isInner.push_back(facesPaper(point(i), point(i + 1), outward));

        Ring ring;
        double untilBite = 0;
        for (int i = 0; i < count; ++i) {
            const bool innerBefore = isInner[wrapIndex(i - 1, count)];
            const double turn = std::abs(
                angleDifference(vectorAngle(point(i + 1) - point(i)), vectorAngle(point(i) - point(i - 1))));
            untilBite -= pointDistance(point(i - 1), point(i));
            if (innerBefore || isInner[i]) {
                // A point with an inner edge on either side stays at home. It is kept only where
                // inner meets outer or the outline turns; points along a straight run are dropped.
                if (innerBefore != isInner[i] || turn > 1e-6) ring.push_back({point(i)});
                // After an inner stretch the next bite waits for the shortest length, unless a
                // sharp turn comes sooner.
                untilBite = SHORTEST_BITE * _roughness;
            } else if (untilBite <= 0 || turn > SHARP_TURN) {
                // The push is at right angles to the line between both neighbours, and a negative
                // depth goes inward.
                ring.push_back({point(i), sideways(point(i - 1), point(i + 1), nextDepth() * outward)});
                // The distance to the next bite grows with roughness: from 7 to 24 units at 1,
                // from 14 to 48 at 2.
                untilBite = blendNumbers(SHORTEST_BITE, LONGEST_BITE, _random.fraction()) * _roughness;
            }
        }
        return ring;
    }

private:
    // Probes just outside both ends of the edge are tested against every piece. One hit is enough,
    // so an edge that is covered at one end only counts as inner and stays whole.
    bool facesPaper(Point2d from, Point2d to, double outward) const {
        const Point2d probe = sideways(from, to, PROBE_DISTANCE * outward);
        return std::ranges::any_of(_paper, [&](const Polygon& piece) {
            return pointIsInPolygon(piece, blendPoint2d(from, to, 0.01) + probe) ||
                   pointIsInPolygon(piece, blendPoint2d(from, to, 0.99) + probe);
        });
    }

    double nextDepth() {
        _depth = _depth * WANDER + _random.plusMinus(DEPTH * _roughness);
        // Only inward bites may deepen, and the deepening is not stored: at a depth of -4 it
        // answers -7.6, but hands on -4 * 0.35 = -1.4.
        return _depth < 0 && _random.fraction() < DEEP_BITE_CHANCE ? _depth * DEEP_BITE_FACTOR : _depth;
    }

    std::vector<Polygon> _paper;
    double _roughness = 1;
    double _depth = 0;
    Random _random;
};

// Edges point at corners inside the rings, so no ring may grow or shrink while they are in use. In
// return they see each corner's new position at once.
struct Edge {
    Corner* from = nullptr;
    Corner* to = nullptr;

    bool isStraddledBy(const Edge& other) const {
        // Edges that share a corner give a cross product of about 0 there, and must not count as
        // crossing.
        constexpr double TOUCHING = 1e-6;
        const Point2d along = to->at() - from->at();
        const double a = cross(along, other.from->at() - from->at());
        const double b = cross(along, other.to->at() - from->at());
        return std::min(a, b) < -TOUCHING && std::max(a, b) > TOUCHING;
    }
};

/// In a narrow notch two torn edges may cross. They are drawn back until they no longer do.
void untangle(std::vector<Ring>& rings) {
    std::vector<Edge> edges;
    for (Ring& ring : rings)
        for (size_t i = 0; i < ring.size(); ++i)
            edges.push_back({&ring[i], &ring[(i + 1) % ring.size()]});

    for (int round = 1; round <= UNTANGLING_ROUNDS; ++round)
        for (const Edge& edge : edges)
            for (const Edge& other : edges) {
                // One edge may straddle the other's line far from the edge itself; only both ways
                // round do they truly cross.
                if (!edge.isStraddledBy(other) || !other.isStraddledBy(edge)) continue;
                // The pull grows from round to round: the first leaves 11/12 of an offset, the
                // last leaves none and puts the corner back home.
                for (Corner* corner : {edge.from, edge.to, other.from, other.to})
                    corner->offset *= 1 - ratio(round, UNTANGLING_ROUNDS);
            }
}

} // namespace

Shape withRaggedEdge(const Shape& shape, double roughness, std::string_view seed) {
    std::uint64_t number = 0;
    // Unsigned arithmetic wraps, so a seed may have any length. "ab" gives 97 * 31 + 98 = 3105.
    for (const char character : seed)
        number = number * 31 + character;

    Tear tear(shape, roughness, number);
    std::vector<Ring> rings;
    for (const ShapePath& path : shape.paths) {
        rings.push_back(tear.follow(path.outline));
        if (!path.outline.isLoop || rings.back().size() < 3)
            path.fail("only a loop of some size can be torn");
    }
    untangle(rings);

    Shape torn{{}, shape.points};
    for (size_t i = 0; i < rings.size(); ++i) {
        const ShapePath& whole = shape.paths[i];
        ShapePath path{
            .label = whole.label, .outline = {{}, true}, .place = whole.place, .title = whole.title};
        for (const Corner& corner : rings[i])
            path.outline.knots.push_back({corner.at()});
        // The torn sides are straight, so one sample each is enough, and a loop has as many
        // segments as corners.
        path.samples.assign(rings[i].size(), 1);
        torn.paths.push_back(std::move(path));
    }
    return torn;
}

} // namespace quillory::bundler
