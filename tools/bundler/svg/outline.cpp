/*
 * Evaluates, edits and flattens curves made of cubic segments. Knots store their handles as
 * offsets, and segment() turns two neighbouring knots into the absolute control points that
 * splitting and flattening work on. Flattening asks each cubic how many even steps in t it needs,
 * and the signed area is taken from the resulting polygon. Splitting and reversing change the
 * knots in place, so a knot index taken beforehand may then mean another knot.
 */
#include "bundler/svg/outline.h"

#include <algorithm>

namespace quillory::bundler {
namespace {

// Ends the search in samplesFor(): a curve that still misses the tolerance or the step at this
// count is sampled this many times anyway.
constexpr int MOST_SAMPLES = 400;

double distanceToChord(Point2d point, Point2d from, Point2d to) {
    const Point2d chord = to - from;
    const double along = clampToUnit(dot(point - from, chord) / dot(chord, chord));
    return pointDistance(point, from + chord * along);
}

bool isFollowedClosely(const Cubic& cubic, int samples, double tolerance, double step) {
    constexpr double SLACK = 1e-6;
    for (int i = 0; i < samples; ++i) {
        const Point2d from = cubic.pointAt(ratio(i, samples));
        const Point2d to = cubic.pointAt(ratio(i + 1, samples));
        if (pointDistance(from, to) > step + SLACK) return false;
        // Testing the middle alone would miss an S-shaped stretch that crosses its chord there.
        for (const double part : {0.25, 0.5, 0.75})
            if (distanceToChord(cubic.pointAt((i + part) / samples), from, to) > tolerance) return false;
    }
    return true;
}

} // namespace

Point2d Cubic::pointAt(double t) const {
    const double u = 1 - t;
    return start * (u * u * u) + startHandle * (3 * u * u * t) + endHandle * (3 * u * t * t) +
           end * (t * t * t);
}

int Cubic::samplesFor(double tolerance, double step) const {
    // The chords together must span the distance between the ends, so no count below distance /
    // step can do: 12 with a step of 5 starts the search at 2. The infinite default step gives 0,
    // raised to 1.
    int samples = std::clamp(floorToInt(pointDistance(start, end) / step), 1, MOST_SAMPLES);
    while (samples < MOST_SAMPLES && !isFollowedClosely(*this, samples, tolerance, step))
        ++samples;
    return samples;
}

Cubic Outline::segment(int index) const {
    const Knot& from = knot(index);
    const Knot& to = knot(index + 1);
    return {from.at, from.at + from.out, to.at + to.in, to.at};
}

void Outline::transform(const Matrix2d& matrix) {
    // Handles are offsets, so they take only the linear part; a translation would pull them away
    // from their knots.
    const Matrix2d linear{matrix.a, matrix.b, matrix.c, matrix.d};
    for (Knot& each : knots) {
        each.at = matrix.transformPoint(each.at);
        each.in = linear.transformPoint(each.in);
        each.out = linear.transformPoint(each.out);
    }
}

void Outline::reverse() {
    // The loop A B C becomes A C B, the open curve A B C becomes C B A.
    std::reverse(knots.begin() + (isLoop ? 1 : 0), knots.end());
    for (Knot& each : knots)
        std::swap(each.in, each.out);
}

// Each round cuts the first piece off what remains. For three pieces the cuts fall at 1/3 and then
// at 1/2 of the rest, which makes even thirds in t.
void Outline::split(int index, int pieces) {
    for (; pieces > 1; --pieces, ++index) {
        const double t = 1.0 / pieces;
        const Cubic cubic = segment(index);
        // Without handles the cut is placed along the straight line, because pointAt() moves
        // unevenly there: at t = 1/3 it has covered only 7/27 of the way.
        Knot cut{blendPoint2d(cubic.start, cubic.end, t)};
        if (cubic.hasHandles()) {
            const Point2d middle = blendPoint2d(cubic.startHandle, cubic.endHandle, t);
            cut.at = cubic.pointAt(t);
            cut.in = blendPoint2d(blendPoint2d(cubic.start, cubic.startHandle, t), middle, t) - cut.at;
            cut.out = blendPoint2d(middle, blendPoint2d(cubic.endHandle, cubic.end, t), t) - cut.at;
            knot(index).out *= t;
            knot(index + 1).in *= 1 - t;
        }
        // The old handles must be scaled before this, as index + 1 means the new knot afterwards.
        knots.insert(knots.begin() + index + 1, cut);
    }
}

std::vector<Point2d> Outline::flatten(double tolerance, double step) const {
    std::vector<Point2d> points;
    for (int i = 0; i < numSegments(); ++i) {
        const Cubic cubic = segment(i);
        const int samples = cubic.samplesFor(tolerance, step);
        // The segment's last point is left out because the next segment starts with it; only an
        // open curve needs its final knot added below.
        for (int k = 0; k < samples; ++k)
            points.push_back(cubic.pointAt(ratio(k, samples)));
    }
    if (!isLoop) points.push_back(knots.back().at);
    return points;
}

// Sums cross products round the polygon, closing an open curve with a straight line. The square
// (0,0), (1,0), (1,1), (0,1) gives 0 + 1 + 1 + 0 = 2, so an area of 1.
double Outline::signedArea() const {
    const std::vector<Point2d> points = flatten(0.1);
    double twice = 0;
    for (size_t i = 0; i < points.size(); ++i)
        twice += cross(points[i], points[(i + 1) % points.size()]);
    return twice / 2;
}

Outline rectangleOutline(const Bounds& box) {
    const auto [left, top, right, bottom] = box;
    return {{{{left, top}}, {{right, top}}, {{right, bottom}}, {{left, bottom}}}, true};
}

} // namespace quillory::bundler
