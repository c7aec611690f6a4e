/*
 * Settles how finely paths are sampled and writes shapes into the bundle's XML. settleFamily must
 * come before writeInto, as it replaces the sample counts left at 0, from which the start is
 * worked out and the distro attribute is written. All paths of a family get the same counts: those
 * given by hand, or else what its most demanding member needs.
 */
#include "bundler/shapes/shape.h"

#include "bundler/xml_source.h"

#include <algorithm>
#include <fmt/format.h>
#include <numeric>

namespace quillory::bundler {
namespace {

/// How far a chord may stray from its curve, in stage units: a quarter of a pixel at twice the stage's size.
constexpr double FLATNESS = 0.125;

bool hasPointLabels(const ShapePath* path) {
    return std::ranges::any_of(path->outline.knots, [](const Knot& knot) { return !knot.label.empty(); });
}

// A count given anywhere in the family beats what the curves need, and two different ones are a
// fault. With own counts 0, 6, 0 and needs of 4, 9, 5 the answer is 6; with none given it is 9.
int samplesOfSegment(const std::vector<ShapePath*>& family, int segment, double zoom, double step) {
    int given = 0;
    int needed = 1;
    for (const ShapePath* path : family) {
        const int own = path->samples[segment];
        if (own > 0 && given > 0 && own != given)
            path->fail(
                fmt::format("segment {} has {} samples, but {} in a path like it", segment, own, given));
        given = std::max(given, own);
        needed = std::max(needed, path->outline.segment(segment).samplesFor(FLATNESS / zoom, step));
    }
    return given > 0 ? given : needed;
}

void shareSamples(const std::vector<ShapePath*>& family) {
    std::optional<double> zoom;
    double step = INF;
    for (const ShapePath* path : family) {
        // An empty optional compares below every value, so paths without a zoom have no say: 0.5
        // and none give 0.5. Only when no path has one does 1 apply.
        zoom = std::max(zoom, path->zoom);
        step = std::min(step, path->step);
    }
    std::vector<int> samples;
    // The first path's segments stand for all, so a family must not be empty and its outlines must
    // have equally many.
    for (int i = 0; i < family.front()->outline.numSegments(); ++i)
        samples.push_back(samplesOfSegment(family, i, zoom.value_or(1), step));
    // Counts are replaced only after every segment is worked out, since samplesOfSegment reads the
    // given ones from the same lists.
    for (ShapePath* path : family)
        path->samples = samples;
}

/// The start is read in single precision and floored, so it is written a quarter of a sample late.
double startFraction(const ShapePath& path, double start) {
    // On a loop with samples 4, 6, 2, a start of 1.5 lies 4 + 3 = 7 samples in, and gives 7.25 /
    // 12.
    const int segment = floorToInt(start);
    const int before = std::accumulate(path.samples.begin(), path.samples.begin() + segment, 0);
    // A start at the very end has a segment number one past the last; the comparison keeps samples
    // from being read there.
    const int within = start > segment ? roundToInt((start - segment) * path.samples[segment]) : 0;
    // An open path has one point more than it has steps, so its end stays apart from its
    // beginning. On a loop both are the same point, and the remainder takes the end back to 0.
    const int total = std::accumulate(path.samples.begin(), path.samples.end(), path.outline.isLoop ? 0 : 1);
    return ((before + within) % total + 0.25) / total;
}

void appendPoint(pugi::xml_node parent, const Knot& knot) {
    const pugi::xml_node point = appendLabelled(parent, "point", knot.label);
    setNumber(point, "x", knot.at.x);
    setNumber(point, "y", knot.at.y);
    // A knot without handles is a plain corner and gets no curve attributes.
    if (knot.in == Point2d() && knot.out == Point2d()) return;
    setNumber(point, "isBez", 1);
    setNumber(point, "angA", vectorAngle(knot.in));
    setNumber(point, "lengthA", pointLength(knot.in));
    setNumber(point, "angB", vectorAngle(knot.out));
    setNumber(point, "lengthB", pointLength(knot.out));
}

void appendPath(pugi::xml_node parent, const ShapePath& path) {
    pugi::xml_node element = appendLabelled(parent, "path", path.label);
    setNumber(element, "isLoop", path.outline.isLoop);
    element.append_attribute("distro") = fmt::format("{}", fmt::join(path.samples, ",")).c_str();
    setNumber(element, "density", 1);
    if (path.start) setNumber(element, "initialVertex", startFraction(path, *path.start));

    std::vector<Knot> knots = path.outline.knots;
    // The outer handles of an open path bound no segment, so setting them to mirror the inner ones
    // leaves the curve as it is. There must be at least one knot.
    if (!path.outline.isLoop) {
        knots.front().in = -knots.front().out;
        knots.back().out = -knots.back().in;
    }
    const pugi::xml_node points = element.append_child("points");
    for (const Knot& knot : knots)
        appendPoint(points, knot);
}

} // namespace

void ShapePath::fail(std::string_view message) const {
    throw ContentError(place, fmt::format("{}: {}", title, message));
}

// The pointer leads into paths and holds only until that list changes. Null means no such label.
const ShapePath* Shape::findPath(std::string_view label) const {
    const auto found = std::ranges::find(paths, label, &ShapePath::label);
    return found == paths.end() ? nullptr : &*found;
}

void Shape::writeInto(pugi::xml_node group) const {
    const pugi::xml_node pathList = group.append_child("paths");
    for (const ShapePath& path : paths)
        appendPath(pathList, path);
    if (points.empty()) return;

    const pugi::xml_node pointList = group.append_child("regPoints");
    for (const RegPoint& point : points)
        appendPoint(pointList, {.at = point.at, .label = point.label});
}

void settleFamily(const std::vector<ShapePath*>& family) {
    shareSamples(family);
    // The first path with labels and the first with a start, which may be two different ones, lend
    // them to the rest.
    const auto labelled = std::ranges::find_if(family, hasPointLabels);
    const auto started = std::ranges::find_if(family, [](const ShapePath* path) { return !!path->start; });
    for (ShapePath* path : family) {
        if (started != family.end() && !path->start) path->start = (*started)->start;
        // A single label of its own makes a path labelled, and it then takes none from the others.
        // Copying by index needs equal knot counts throughout the family.
        if (labelled == family.end() || hasPointLabels(path)) continue;
        for (int i = 0; i < path->outline.numKnots(); ++i)
            path->outline.knots[i].label = (*labelled)->outline.knots[i].label;
    }
}

} // namespace quillory::bundler
