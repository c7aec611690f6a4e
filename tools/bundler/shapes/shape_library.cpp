/*
 * Builds each shape drawing once, following uses into other drawings, and gathers paths that are
 * alike into families with common sampling. The constructor's order matters: all shapes are built,
 * then whole drawings are joined, then single paths by the likenesses noted while reading, and
 * only then are the families settled. Family numbers form a forest in _joinedTo, where each number
 * leads to the one it was joined to and a head leads to itself.
 */
#include "bundler/shapes/shape_library.h"

#include "bundler/shapes/labelled_list.h"
#include "bundler/shapes/ragged_edge.h"
#include "bundler/text.h"
#include "runtime/strings.h"

#include <fmt/format.h>

namespace quillory::bundler {
namespace {

void readSampleCounts(const Element& element, ShapePath& path) {
    const std::vector<std::string> counts = splitWords(element.inherited("data-samples").value());
    // Without the attribute the counts stay as they are, so a derived path keeps those of its
    // source.
    if (counts.empty()) return;
    if (counts.size() != 1 && counts.size() != path.samples.size())
        path.fail(fmt::format("{} sample counts for {} segments", counts.size(), path.samples.size()));
    for (size_t i = 0; i < path.samples.size(); ++i) {
        // A single count serves for all segments; otherwise there is exactly one for each.
        const std::string& count = counts[i % counts.size()];
        path.samples[i] = stringToInt(count);
        // The asterisk is the one word let through that is no count.
        if (path.samples[i] < 1 && count != "*") path.fail(fmt::format("\"{}\" is no sample count", count));
    }
}

/// What an element says of a path apart from its curve.
void readMarkings(const Element& element, ShapePath& path) {
    path.place = element.place();
    path.title = element.drawing->id + (path.label.empty() ? "" : "/" + path.label);
    readSampleCounts(element, path);
    // Zoom stays empty unless given, because an empty one has no say in its family while a 1
    // would.
    if (element.inherited("data-zoom")) path.zoom = element.inheritedNumber("data-zoom", 1);
    path.step = element.inheritedNumber("data-step", path.step);
    if (path.zoom.value_or(1) <= 0 || path.step <= 0) path.fail("data-zoom and data-step must be above 0");
    path.isGraph = path.isGraph || element.inherited("data-graph");

    for (auto& [index, label] : element.indexedWords("data-points", path.outline.numKnots()))
        path.outline.knots[index].label = std::move(label);
    // The limit keeps the start within the path, as later sums over the samples rely on: 5 on a
    // path of 4 segments becomes 4.
    if (!element.indices("data-start", path.outline.numKnots()).empty())
        path.start = std::min<double>(element.inheritedNumber("data-start", 0), path.outline.numSegments());
}

void checkGraph(const ShapePath& path) {
    constexpr int PROBES = 64;
    for (int i = 0; i < path.outline.numSegments(); ++i) {
        const Cubic cubic = path.outline.segment(i);
        // Neighbouring probes are compared from 0/64 up to 64/64, both ends included. Equal x
        // fails too, so a graph has no upright stretch.
        for (int k = 0; k < PROBES; ++k)
            if (cubic.pointAt(ratio(k + 1, PROBES)).x <= cubic.pointAt(ratio(k, PROBES)).x)
                path.fail(fmt::format("it is a graph, but x does not rise throughout segment {}", i));
    }
}

void checkPath(const Drawing& drawing, const ShapePath& path) {
    if (path.isGraph) checkGraph(path);
    if (!drawing.belongsToLetter()) return;
    if (path.label.empty() || !path.outline.isLoop) path.fail("a letter's paths are labelled loops");
    if (drawing.id == "form.default" && path.outline.signedArea() < 0)
        path.fail("it runs anticlockwise, which turns its sides inside out; see data-reverse");
}

// Serves as the test of likeness as well as the text of its message: two outlines match when both
// are loops or both open, with the same number of points.
std::string describe(const Outline& outline) {
    return fmt::format("{} of {} points", outline.isLoop ? "a loop" : "an open path", outline.numKnots());
}

} // namespace

ShapeLibrary::ShapeLibrary(const Drawings& drawings) : _drawings(drawings) {
    for (const Drawing& drawing : drawings.all())
        if (drawing.isShape()) build(drawing, drawing.whole());
    // Every shape exists by now, so a drawing may be like one that comes after it.
    for (const Drawing& drawing : drawings.all())
        if (const auto like = drawing.node.attribute("data-like"); like && drawing.isShape())
            joinDrawings(drawing, drawings.named(drawing.whole(), like.value()));
    for (const Likeness& likeness : _likenesses)
        joinPaths(likeness);
    settleFamilies();
}

const Shape& ShapeLibrary::build(const Drawing& drawing, const Element& asker) {
    if (const auto built = _shapes.find(&drawing); built != _shapes.end()) return built->second;
    if (!drawing.isShape()) asker.fail(fmt::format("\"{}\" is no shape", drawing.id));
    // A drawing that is begun but not yet among the finished shapes is still being assembled
    // further up the call chain, so asking for it again means a cycle.
    if (!_begun.insert(&drawing).second) asker.fail("it is derived from itself");

    Shape shape = assemble(drawing);
    for (const ShapePath& path : shape.paths)
        checkPath(drawing, path);
    // Tearing comes after the checks, which therefore judge the outline as drawn. The drawing's id
    // is the seed, so each drawing keeps its tear from build to build.
    if (const double roughness = drawing.whole().number("data-ragged"); roughness > 0) {
        shape = withRaggedEdge(shape, roughness, drawing.id);
        // A torn outline has its own number of points and no longer fits the family of its source.
        for (ShapePath& path : shape.paths)
            path.family = newFamily();
    }
    return _shapes[&drawing] = std::move(shape);
}

Shape ShapeLibrary::assemble(const Drawing& drawing) {
    LabelledList<ShapePath> paths;
    LabelledList<RegPoint> points;
    for (const Element& element : _drawings.elementsOf(drawing)) {
        if (element.used) {
            const Shape& source = build(*element.used, element);
            for (const ShapePath& path : source.paths)
                paths.add(derivePath(path, element), element);
            for (const RegPoint& point : source.points)
                points.add({point.label, element.transform.transformPoint(point.at)}, element);
        } else if (element.hasClass("point")) {
            const Point2d centre{element.number("cx"), element.number("cy")};
            points.add({element.label(), element.transform.transformPoint(centre)}, element);
        } else {
            const ShapePath path = readPath(element);
            // A path that takes the place of a brought one must match it in form and shares its
            // family. The list gets a copy, as the join still needs this one.
            if (const auto overridden = paths.add(path, element)) join(path, *overridden);
        }
    }
    return {std::move(paths.items()), std::move(points.items())};
}

ShapePath ShapeLibrary::readPath(const Element& element) {
    std::vector<Outline> outlines = element.outlines();
    if (outlines.size() != 1) element.fail("a path has one M");

    ShapePath path{element.label(), std::move(outlines.front())};
    // Sets one count for each segment, all 0 for open. It must come before the markings, which
    // check and fill this list by its size.
    path.samples.resize(path.outline.numSegments());
    path.family = newFamily();
    readMarkings(element, path);
    // Only noted here, because the path it names may not be built yet.
    if (const auto like = element.attribute("data-like")) _likenesses.push_back({element, like.value()});
    return path;
}

// Works on its own copy, so the source stays as it is. Unless reversed, the copy keeps the
// source's family number and so shares its sampling.
ShapePath ShapeLibrary::derivePath(ShapePath path, const Element& use) {
    path.outline.transform(use.transform);
    // A transform that turns x round would make a rising graph fall, so the mark is dropped.
    path.isGraph = path.isGraph && use.transform.a > 0;
    if (use.attribute("data-reverse")) {
        path.outline.reverse();
        std::ranges::reverse(path.samples);
        // The start is counted from the other end: 1 of 4 segments becomes 3.
        if (path.start) path.start = path.outline.numSegments() - *path.start;
        path.isGraph = false;
        // The segments now run in opposite order, so counts shared one by one with the source
        // would no longer fit.
        path.family = newFamily();
    }
    // Comes last, so that the use's point and segment numbers refer to the outline after any
    // reversal.
    readMarkings(use, path);
    return path;
}

void ShapeLibrary::joinDrawings(const Drawing& drawing, const Drawing& model) {
    const Shape& shape = shapeOf(drawing);
    const Shape& modelShape = build(model, drawing.whole());
    // Labels are compared both ways: here for paths the model has and this drawing lacks, below
    // for the opposite.
    for (const ShapePath& path : modelShape.paths)
        if (!shape.findPath(path.label))
            drawing.whole().fail(fmt::format("it is like {}, but has no path \"{}\"", model.id, path.label));
    for (const ShapePath& path : shape.paths) {
        const ShapePath* partner = modelShape.findPath(path.label);
        if (!partner) path.fail(fmt::format("{}, which its drawing is like, has no such path", model.id));
        join(path, *partner);
    }
}

void ShapeLibrary::joinPaths(const Likeness& likeness) {
    const auto& [element, reference] = likeness;
    // "moth/wing" names the path "wing" of the drawing "moth"; "wing" alone means the element's
    // own drawing. Without a slash, npos + 1 wraps to 0, so the whole reference is taken as the
    // label.
    const size_t slash = reference.find('/');
    const Drawing& owner =
        slash == reference.npos ? *element.drawing : _drawings.named(element, reference.substr(0, slash));
    const ShapePath* model = build(owner, element).findPath(reference.substr(slash + 1));
    if (!model) element.fail(fmt::format("there is no path \"{}\"", reference));
    // The path is looked up in the finished shape, as tearing may have given it another outline
    // and family since it was read.
    join(*shapeOf(*element.drawing).findPath(element.label()), *model);
}

void ShapeLibrary::join(const ShapePath& path, const ShapePath& model) {
    if (describe(path.outline) != describe(model.outline))
        path.fail(fmt::format("it is {}, but {} is {}", describe(path.outline), model.title,
                              describe(model.outline)));
    // Heads are joined, not the numbers themselves, so everything already gathered on either side
    // comes along. If both have the same head, nothing changes.
    _joinedTo[headOf(path.family)] = headOf(model.family);
}

int ShapeLibrary::newFamily() {
    // The new number is its own index, which makes it a head.
    return _joinedTo.emplace_back(static_cast<int>(_joinedTo.size()));
}

int ShapeLibrary::headOf(int family) const {
    // This ends because only heads are ever redirected, and to other heads. After joining 2 to 1
    // and 1 to 0, the way from 2 leads over 1 to 0.
    while (_joinedTo[family] != family)
        family = _joinedTo[family];
    return family;
}

void ShapeLibrary::settleFamilies() {
    // Within a family, paths stand in the order of drawings and of paths inside them, which
    // decides whose labels and start the others take.
    std::map<int, std::vector<ShapePath*>> families;
    for (const Drawing& drawing : _drawings.all())
        if (drawing.isShape())
            for (ShapePath& path : _shapes.at(&drawing).paths)
                families[headOf(path.family)].push_back(&path);
    for (const auto& [head, family] : families)
        settleFamily(family);
}

} // namespace quillory::bundler
