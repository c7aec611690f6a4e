/*
 * Turns the image drawings into coloured marks on their atlas entries. For each image, addImages
 * puts the origin at the middle of the entry's box, and addDrawing walks the elements, going down
 * into the drawings that they use. Transforms and groups pile up on the way, so that addElement
 * can read a leaf's inherited paint and place, and add a mark for its fill and one for its stroke.
 */
#include "bundler/atlas/atlas.h"
#include "bundler/text.h"

#include <fmt/format.h>

namespace quillory::bundler {
namespace {

// Bounds the recursion of addDrawing, which would not end for a drawing that uses itself. Ordinary
// groups count towards it too.
constexpr size_t DEEPEST_NESTING = 32;

/// Nothing for "none".
std::optional<int> paintOf(const Element& element, const char* name, const char* fallback) {
    const std::string_view paint = element.inherited(name).as_string(fallback);
    if (paint == "none") return std::nullopt;
    const std::optional<int> color = paint.starts_with('#') ? parseColor(paint.substr(1)) : std::nullopt;
    if (!color) element.fail(fmt::format("{} is #rrggbb or none", name));
    return color;
}

void addElement(const Element& element, const AtlasEntry& entry, AtlasMarks& marks) {
    Mark mark{.outlines = element.outlines(),
              .opacity = element.inheritedNumber("opacity", 1),
              .isEvenOdd = element.inherited("fill-rule").value() == std::string_view("evenodd"),
              .cuts = element.inherited("class").value() == std::string_view("cut")};
    if (const auto fill = paintOf(element, "fill", "#ffffff")) {
        mark.color = *fill;
        marks.push_back({&entry, mark, element.place()});
    }
    if (const auto stroke = paintOf(element, "stroke", "none")) {
        const Matrix2d& matrix = element.transform;
        // The square root of the area's growth, one scale for strokes under uneven stretching: 2
        // across and 8 down give 4.
        const double scale = std::sqrt(std::abs(cross({matrix.a, matrix.b}, {matrix.c, matrix.d})));
        mark.color = *stroke;
        mark.strokeWidth = element.inheritedNumber("stroke-width", 1) * scale;
        marks.push_back({&entry, mark, element.place()});
    }
}

/// `outer` stands for all that lies round the drawing: its place in the image, and the paint it inherits.
void addDrawing(const Drawings& drawings, const Drawing& drawing, const Element& outer,
                const AtlasEntry& entry, AtlasMarks& marks) {
    for (Element element : drawings.elementsOf(drawing)) {
        element.transform.concat(outer.transform);
        element.groups.insert(element.groups.begin(), outer.groups.begin(), outer.groups.end());
        if (element.groups.size() > DEEPEST_NESTING) element.fail("it holds a copy of itself");
        if (element.used) {
            // The element that uses a drawing becomes a group round it, so the copy inherits its
            // attributes.
            element.groups.push_back(element.node);
            addDrawing(drawings, *element.used, element, entry, marks);
        } else if (!element.hasClass("point")) {
            addElement(element, entry, marks);
        }
    }
}

} // namespace

void addImages(const Drawings& drawings, AtlasMarks& marks) {
    for (const Drawing& image : drawings.all()) {
        if (image.kind != Drawing::Kind::Image) continue;
        const AtlasEntry& entry = atlasEntryNamed(image.name, image.whole().place());
        // A box of 100 by 60 moves the drawing's origin to (50, 30).
        addDrawing(drawings, image, {.transform = {1, 0, 0, 1, entry.w / 2.0, entry.h / 2.0}}, entry, marks);
    }
}

} // namespace quillory::bundler
