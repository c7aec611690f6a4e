/*
 * Collects the named groups of all SVG files and, on request, flattens one into a list of
 * elements. The constructor walks the files once and refuses names that clash. elementsOf() then
 * goes down through groups and copies, and each element it finds carries its whole transform, the
 * groups around it and the "use" elements that led to it. A "use" of another drawing is not opened
 * but kept as a link to that drawing.
 */
#include "bundler/svg/drawings.h"

#include "bundler/svg/scanner.h"

#include <fmt/format.h>
#include <utility>

namespace quillory::bundler {
namespace {

// Counts groups and copies together, along one path down from the drawing.
constexpr size_t DEEPEST_NESTING = 32;

Drawing describe(const Module& module, const XmlSource& source, pugi::xml_node node) {
    using enum Drawing::Kind;
    // The first prefix that fits decides, so the empty one stands last; it fits any id and ends
    // the search. "form.default" is a Form called "default", and "tree" is a Group called "tree".
    constexpr std::pair<std::string_view, Drawing::Kind> PREFIXES[] = {
        {"form.", Form}, {"menu.", MenuForm}, {"places.", Places}, {"image.", Image}, {"", Group}};
    const std::string id = node.attribute("id").value();
    const auto* prefix = PREFIXES;
    while (!id.starts_with(prefix->first))
        ++prefix;
    return {prefix->second, id, id.substr(prefix->first.size()), &module, &source, node};
}

// Text and comments are left out as well, being no elements. The class must be exactly "guide",
// not one of several.
bool isForBrowserOnly(pugi::xml_node node) {
    const std::string_view tag = node.name();
    return node.type() != pugi::node_element || tag == "defs" || tag == "title" || tag == "desc" ||
           tag == "style" || node.attribute("class").value() == std::string_view("guide");
}

/// Takes an element's own transform into account, after checking its attributes.
void enter(Element& element) {
    element.drawing->source->checkAttributes(element.node,
                                             {"data-label", "data-smooth", "data-corners", "data-straight",
                                              "data-split", "data-reverse", "data-points", "data-start",
                                              "data-samples", "data-zoom", "data-step", "data-graph",
                                              "data-like", "data-ragged", "data-depth", "data-type"},
                                             "data-");
    try {
        // The element's own transform acts first and the surrounding one after it. With a scale of
        // 2 inside a shift of 10 to the right, x = 1 goes to 2 and then to 12.
        element.transform =
            parseTransform(element.node.attribute("transform").value()).followedBy(element.transform);
    } catch (const SyntaxError& error) {
        element.fail(error.what());
    }
}

} // namespace

Drawings::Drawings(const Content& content) {
    for (const Module& module : content.modules)
        for (const Path& file : module.files(".svg")) {
            // Drawings keep pointers to their source, and a deque leaves its elements where they
            // are as it grows at the end.
            const XmlSource& source = _sources.emplace_back(file);
            collect(module, source, source.root());
        }
}

// A group without an id is looked through for named groups inside it. A group with an id becomes a
// drawing, and named groups within that one are not collected.
void Drawings::collect(const Module& module, const XmlSource& source, pugi::xml_node parent) {
    for (const pugi::xml_node group : parent.children("g")) {
        if (isForBrowserOnly(group)) continue;
        if (!group.attribute("id")) {
            collect(module, source, group);
            continue;
        }
        const Drawing drawing = describe(module, source, group);
        if (drawing.belongsToLetter() && !module.isLetter()) drawing.whole().fail("only a letter has forms");
        // Looked up before the drawing is added, or it would find itself.
        if (const Drawing* other = find(module, drawing.id)) {
            const Place first = other->whole().place();
            drawing.whole().fail(fmt::format("the name is taken at {}:{}", first.file.string(), first.line));
        }
        _drawings.push_back(drawing);
    }
}

// Forms are seen only from their own module, so each letter may have its "form.default". Other
// drawings are seen from everywhere, and their ids must be unique in the whole content.
const Drawing* Drawings::find(const Module& module, std::string_view id) const {
    for (const Drawing& drawing : _drawings)
        if (drawing.id == id && (!drawing.belongsToLetter() || drawing.module == &module)) return &drawing;
    return nullptr;
}

const Drawing& Drawings::named(const Element& asker, std::string_view id) const {
    const Drawing* drawing = find(*asker.drawing->module, id);
    if (!drawing) asker.fail(fmt::format("nothing is called \"{}\"", id));
    return *drawing;
}

std::vector<Element> Drawings::elementsOf(const Drawing& drawing) const {
    std::vector<Element> found;
    open(drawing.whole(), found);
    return found;
}

void Drawings::open(Element element, std::vector<Element>& found) const {
    // Each step down adds one group or one use, and none is dropped on the way, so a group that
    // uses itself reaches the limit instead of recursing for ever.
    if (element.groups.size() + element.uses.size() > DEEPEST_NESTING)
        element.fail("it holds a copy of itself");
    enter(element);
    if (element.is("use")) return openUse(std::move(element), found);
    if (!element.is("g")) return found.push_back(std::move(element));

    // The uses that led to this group become outer groups of its children, so that their
    // attributes are inherited. The group itself goes last, as the nearest.
    element.groups.insert(element.groups.end(), element.uses.begin(), element.uses.end());
    element.groups.push_back(element.node);
    for (const pugi::xml_node child : element.node.children())
        if (!isForBrowserOnly(child))
            open({element.drawing, child, element.transform, {}, element.groups}, found);
}

// Expects that open() has already taken in the transform of the "use".
void Drawings::openUse(Element use, std::vector<Element>& found) const {
    const std::string_view href =
        use.node.attribute("href").as_string(use.node.attribute("xlink:href").value());
    // "#leaf" gives "leaf". Without a sharp, find() gives npos, adding 1 wraps it to 0, and the
    // whole text is the id.
    const std::string_view id = href.substr(href.find('#') + 1);
    // The shift by x and y acts before the element's own transform, as SVG has it.
    use.transform = Matrix2d{1, 0, 0, 1, use.number("x"), use.number("y")}.followedBy(use.transform);

    // A drawing that the module can see stays a link. Among placements an unknown name is kept as
    // well, with a null link.
    use.used = find(*use.drawing->module, id);
    if (use.used || use.drawing->kind == Drawing::Kind::Places) return found.push_back(std::move(use));

    // Anything else with that id in the same file will do, even inside "defs", which is skipped as
    // a child but can be copied from.
    const pugi::xml_node target =
        use.node.root().find_node([&](pugi::xml_node node) { return node.attribute("id").value() == id; });
    // An empty id would match the first node that has none, hence the second test.
    if (!target || id.empty()) use.fail(fmt::format("nothing is called \"{}\"", id));
    // The target takes the place of the "use", which is remembered after those that led to it, so
    // the outermost stays first.
    use.uses.push_back(std::exchange(use.node, target));
    open(std::move(use), found);
}

} // namespace quillory::bundler
