#include "bundler/atlas/atlas.h"

#include "bundler/atlas/soften.h"

#include <algorithm>
#include <fmt/format.h>

namespace quillory::bundler {
namespace {

/// Ink may pass a rectangle's edge by this much, which no eye would miss.
constexpr double LEEWAY = 0.3;

/// The mark in the page's coordinates.
Mark placeOnPage(const AtlasMark& source) {
    const AtlasEntry& entry = *source.entry;
    Mark mark = source.mark;
    const Bounds ink = boundsOf(mark.outlines);
    const double reach = mark.strokeWidth / 2;
    const double excess = reach + std::max({-ink.xMin, -ink.yMin, ink.xMax - entry.w, ink.yMax - entry.h});
    if (excess > LEEWAY && !mark.cuts)
        throw ContentError(
            source.place,
            fmt::format("{}: ink from ({:.1f}, {:.1f}) to ({:.1f}, {:.1f}) leaves its {} by {} rectangle",
                        entry.name, ink.xMin - reach, ink.yMin - reach, ink.xMax + reach, ink.yMax + reach,
                        entry.w, entry.h));
    const Point2d corner{static_cast<double>(entry.x), static_cast<double>(entry.y)};
    shiftAll(mark.outlines, corner);
    mark.clip = Bounds{corner.x, corner.y, corner.x + entry.w, corner.y + entry.h};
    return mark;
}

Mark paperCorner() {
    const Bounds box{0, ATLAS_PAPER_TOP, ATLAS_PAPER_RIGHT, ATLAS_PAGE_UNITS};
    return {{rectangleOutline(box)}};
}

/// All that the page's pixels depend on, so that it is painted again only when a mark has changed.
std::string recipeOf(const std::vector<Mark>& marks) {
    std::string recipe;
    for (const Mark& mark : marks) {
        recipe += fmt::format("\n{} {} {} {} {}", mark.color, mark.opacity, mark.strokeWidth, mark.isEvenOdd,
                              mark.cuts);
        for (const Outline& outline : mark.outlines) {
            recipe += outline.isLoop ? " loop" : " open";
            for (const Knot& knot : outline.knots)
                for (const Point2d point : {knot.at, knot.in, knot.out})
                    recipe += fmt::format(" {},{}", point.x, point.y);
        }
    }
    return recipe;
}

Job pageJob(std::string name, int pixelsPerUnit, const std::vector<Mark>& marks) {
    const bool isSoftened = pixelsPerUnit > 1;
    const auto paint = [=](const Path& target) {
        Canvas canvas(ATLAS_PAGE_UNITS * pixelsPerUnit, ATLAS_PAGE_UNITS * pixelsPerUnit, pixelsPerUnit);
        for (const Mark& mark : marks)
            canvas.paint(mark);
        const Image page = isSoftened ? withSoftLettering(canvas.image()) : canvas.image();
        if (!writePng(target, page, PngRows::plain)) throw ContentError({target}, "cannot be written");
    };
    return {std::move(name), recipeOf(marks) + (isSoftened ? " softened" : "") + " plain rows", {}, paint};
}

std::string listUndrawnImages(const AtlasMarks& marks) {
    std::string names;
    for (const AtlasEntry& entry : getAtlasEntries())
        if (std::ranges::count(marks, &entry, &AtlasMark::entry) == 0) names += entry.name + '\n';
    return names;
}

} // namespace

const AtlasEntry& atlasEntryNamed(std::string_view name, const Place& place) {
    for (const AtlasEntry& entry : getAtlasEntries())
        if (entry.name == name) return entry;
    throw ContentError(place, fmt::format("the atlas has no image \"{}\"", name));
}

void planAtlas(const Content& content, const Drawings& drawings, Plan& plan) {
    AtlasMarks sources;
    addGlyphs(sources);
    addImages(drawings, sources);
    for (const Module& module : content.modules)
        if (const Path texts = module.folder / "texts.txt"; exists(texts)) addScreenTexts(texts, sources);

    std::vector<Mark> marks{paperCorner()};
    for (const AtlasMark& source : sources)
        marks.push_back(placeOnPage(source));
    plan.addJob(pageJob(fmt::format("{}.png", MAIN_ATLAS_PAGE), 2, marks));
    plan.addJob(pageJob(fmt::format("{}_LO.png", MAIN_ATLAS_PAGE), 1, marks));
    plan.addFile(UNDRAWN_IMAGES_FILE, listUndrawnImages(sources));
}

} // namespace quillory::bundler
