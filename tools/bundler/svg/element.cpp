/*
 * Answers questions about one element of a drawing: its attributes, its label, its place in the
 * file and its outlines. Attributes may come from the element, from the "use" elements that copied
 * it or from the groups around it, depending on the method asked. Outlines are read in the
 * element's own coordinates, then smoothed, split and reversed as its data attributes say, and
 * transformed last. Faults go through fail(), which names the drawing and the place.
 */
#include "bundler/svg/element.h"

#include "bundler/svg/drawings.h"
#include "bundler/svg/path_data.h"
#include "bundler/svg/scanner.h"
#include "bundler/svg/smoothing.h"
#include "bundler/text.h"
#include "runtime/strings.h"

#include <algorithm>
#include <fmt/format.h>

namespace quillory::bundler {
namespace {

/// The length of the handles that make a quarter of a unit circle.
constexpr double QUARTER_HANDLE = 4 * (std::numbers::sqrt2 - 1) / 3;

Outline polyline(std::string_view points, bool isLoop) {
    Outline outline{{}, isLoop};
    Scanner scanner(points);
    do {
        outline.knots.push_back({scanner.point()});
    } while (!scanner.atEnd());
    return outline;
}

// Four knots of a unit circle, clockwise from the top as y points down, are stretched to the radii
// and moved to the centre. The handles are relative to their knots.
Outline ellipse(Point2d centre, Point2d radii) {
    const double h = QUARTER_HANDLE;
    Outline outline{{{{0, -1}, {-h, 0}, {h, 0}},
                     {{1, 0}, {0, -h}, {0, h}},
                     {{0, 1}, {h, 0}, {-h, 0}},
                     {{-1, 0}, {0, h}, {0, -h}}},
                    true};
    outline.transform({radii.x, 0, 0, radii.y, centre.x, centre.y});
    return outline;
}

Outline rectangle(const Element& rect) {
    const double left = rect.number("x");
    const double top = rect.number("y");
    const double right = left + rect.number("width");
    const double bottom = top + rect.number("height");
    // A radius that is missing takes the value of the other, and each is cut to half its side.
    // With a width of 10, a height of 4 and only rx = 3, the radii are 3 and 2.
    const double rx = std::min(rect.number("rx", rect.number("ry")), (right - left) / 2);
    const double ry = std::min(rect.number("ry", rect.number("rx")), (bottom - top) / 2);
    if (rx <= 0 || ry <= 0) return rectangleOutline({left, top, right, bottom});

    const Point2d across{rx * QUARTER_HANDLE, 0};
    const Point2d down{0, ry * QUARTER_HANDLE};
    // Two knots for each corner, clockwise from the top left. Each has a handle only on the side
    // of its arc, which keeps the sides straight.
    return {{{.at = {left + rx, top}, .in = -across},
             {.at = {right - rx, top}, .out = across},
             {.at = {right, top + ry}, .in = -down},
             {.at = {right, bottom - ry}, .out = down},
             {.at = {right - rx, bottom}, .in = across},
             {.at = {left + rx, bottom}, .out = -across},
             {.at = {left, bottom - ry}, .in = down},
             {.at = {left, top + ry}, .out = -down}},
            true};
}

std::vector<Outline> outlinesAsWritten(const Element& element) {
    const auto pair = [&](const char* x, const char* y) {
        return Point2d{element.number(x), element.number(y)};
    };
    if (element.is("path")) return parsePathData(element.node.attribute("d").value());
    if (element.is("polygon") || element.is("polyline"))
        return {polyline(element.node.attribute("points").value(), element.is("polygon"))};
    if (element.is("line")) return {Outline{{{pair("x1", "y1")}, {pair("x2", "y2")}}}};
    if (element.is("rect")) return {rectangle(element)};
    if (element.is("circle")) return {ellipse(pair("cx", "cy"), pair("r", "r"))};
    if (element.is("ellipse")) return {ellipse(pair("cx", "cy"), pair("rx", "ry"))};
    // A "use" that was kept as a link ends here too, having no outline of its own.
    element.fail(fmt::format("<{}> cannot be drawn", element.node.name()));
}

void splitSegments(const Element& element, Outline& outline) {
    auto cuts = element.indexedWords("data-split", outline.numSegments());
    // From the last segment to the first, because a split shifts the numbers of the segments after
    // it. With "1:2 3:4", segment 3 is cut first and segment 1 still means the one written.
    std::ranges::sort(cuts, std::greater());
    for (const auto& [segment, pieces] : cuts) {
        if (stringToInt(pieces) < 1) element.fail("data-split takes segment:pieces");
        outline.split(segment, stringToInt(pieces));
    }
}

} // namespace

// A copy's attributes override those of what it copies, and the outermost "use" comes first.
pugi::xml_attribute Element::attribute(const char* name) const {
    for (const pugi::xml_node use : uses)
        if (const pugi::xml_attribute found = use.attribute(name)) return found;
    return node.attribute(name);
}

// Goes from the nearest group outwards once the element and its uses have nothing.
pugi::xml_attribute Element::inherited(const char* name) const {
    pugi::xml_attribute found = attribute(name);
    for (auto group = groups.rbegin(); !found && group != groups.rend(); ++group)
        found = group->attribute(name);
    return found;
}

// Reads the node alone, not its uses: the x of a "use" shifts the copy and must not replace the x
// of a copied rectangle.
double Element::number(const char* name, double fallback) const {
    return drawing->source->number(node, name, fallback);
}

// The fallback is for a missing attribute only; one that is no number fails.
double Element::inheritedNumber(const char* name, double fallback) const {
    const pugi::xml_attribute found = inherited(name);
    if (!found) return fallback;
    const std::optional<double> value = parseNumber(found.value());
    if (!value) fail(fmt::format("{}=\"{}\" is not a number", name, found.value()));
    return *value;
}

std::vector<int> Element::indices(const char* name, int limit) const {
    std::vector<int> found;
    for (const auto& [index, word] : indexedWords(name, limit))
        found.push_back(index);
    return found;
}

// Reads entries such as "2:3", which gives 2 and "3"; a bare "2" gives 2 and an empty word. Order
// and repeats stay as written.
std::vector<std::pair<int, std::string>> Element::indexedWords(const char* name, int limit) const {
    std::vector<std::pair<int, std::string>> entries;
    for (const std::string& entry : splitWords(attribute(name).value())) {
        const size_t colon = std::min(entry.find(':'), entry.size());
        // What cannot be read as a number becomes -1 and fails the range check with the rest.
        const double index = parseNumber(entry.substr(0, colon)).value_or(-1);
        if (index < 0 || index >= limit)
            fail(fmt::format("\"{}\" in {} needs a number from 0 to {}", entry, name, limit - 1));
        // Without a colon, colon + 1 would lie past the end, where substr() throws, so it is held
        // to the size.
        entries.emplace_back(truncateToInt(index), entry.substr(std::min(colon + 1, entry.size())));
    }
    return entries;
}

// Both names are looked up through the uses, so a copy can have its own. The result may be empty.
std::string Element::label() const {
    return attribute("data-label").as_string(attribute("id").value());
}

std::vector<Outline> Element::outlines() const {
    std::vector<Outline> curves;
    try {
        curves = outlinesAsWritten(*this);
    } catch (const SyntaxError& error) {
        fail(error.what());
    }
    for (Outline& curve : curves) {
        // Smoothing goes first, while corners and straight segments can be numbered by the knots
        // as written. Splitting comes before reversing, so its numbers follow the written
        // direction. For data-smooth and data-reverse it is their presence that counts, whatever
        // their value.
        if (attribute("data-smooth"))
            smooth(curve, indices("data-corners", curve.numKnots()),
                   indices("data-straight", curve.numSegments()));
        splitSegments(*this, curve);
        if (attribute("data-reverse")) curve.reverse();
        curve.transform(transform);
    }
    return curves;
}

// For a copy this is the outermost "use", where the drawing asked for it, rather than the shared
// original.
Place Element::place() const {
    return drawing->source->placeOf(uses.empty() ? node : uses.front());
}

// Always throws. The message starts like "form.default/stem: ", or with the drawing's id alone if
// the element is the drawing's own group or has no label.
void Element::fail(std::string_view message) const {
    const bool hasOwnName = node != drawing->node && !label().empty();
    throw ContentError(place(),
                       fmt::format("{}{}: {}", drawing->id, hasOwnName ? "/" + label() : "", message));
}

} // namespace quillory::bundler
