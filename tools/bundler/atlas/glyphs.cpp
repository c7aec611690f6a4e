#include "bundler/atlas/atlas.h"

#include <algorithm>

/// The labels' glyphs have fixed boxes and advances. Each is set at its case's one size on the one baseline,
/// and is then narrowed or widened to its box with its strokes kept at their weight.
namespace quillory::bundler {
namespace {

/// Page units to the em.
constexpr double SMALL_SIZE = 102;
constexpr double CAPITAL_SIZE = 109;
constexpr double MOST_WIDENING = 1.14;

/// A narrowed glyph has less white in it, and would look darker than its neighbours at its full weight.
constexpr double WEIGHT_KEPT_WHEN_NARROWED = 0.55;

/// Boxes stand a fixed gap apart, but a stem needs more air beside it than a curve or a diagonal.
constexpr std::string_view STEM_ON_LEFT = "BDEFHKLMNPRUbhkmnpru";
constexpr std::string_view STEM_ON_RIGHT = "HIJMNUadghmnqu";
constexpr double STEM_INSET = 1.5;
constexpr double CURVE_INSET = 0.25;

/// These are little more than a stem, which no scaling could widen.
constexpr std::string_view BARE_STEMS = "Iijl";

/// 0 for an image that is no glyph.
char characterOf(std::string_view name) {
    if (name == "_hyphen") return '-';
    return name.size() == 1 || (name.size() == 2 && name[0] == '_') ? name.back() : 0;
}

/// The box of the "a" is too narrow for a round one, so it gets the font's two-storey form.
std::string nameInFont(char character) {
    if (character == 'a') return "a.ss01";
    return character == '-' ? "hyphen" : std::string(1, character);
}

bool isAmong(std::string_view characters, char character) {
    return characters.find(character) != characters.npos;
}

double insetFor(std::string_view stemmed, char character) {
    return isAmong(stemmed, character) ? STEM_INSET : CURVE_INSET;
}

Outlines fitWidth(const Font& font, char character, double size, double room) {
    Outlines natural = font.glyph(nameInFont(character), {size, size});
    if (isAmong(BARE_STEMS, character)) return natural;

    const double stem = boundsOf(font.glyph("l", {size, size})).width();
    double stretch = 1;
    Outlines fitted = natural;
    for (int round = 0; round < 3; ++round) {
        const double lack = room - boundsOf(fitted).width();
        stretch = std::min(MOST_WIDENING, stretch + lack / (boundsOf(natural).width() - stem));
        const double thickening = stem * (1 - stretch) * (stretch < 1 ? WEIGHT_KEPT_WHEN_NARROWED : 1);
        fitted = font.glyph(nameInFont(character), {size * stretch, size}, {thickening, 0});
    }
    return fitted;
}

/// Trims the top of a stem, or an overshoot, that would stand out of the box.
void trimToHeight(Outlines& outlines, double height) {
    for (Outline& outline : outlines)
        for (Knot& knot : outline.knots)
            knot.at.y = std::clamp(knot.at.y, 0.0, height);
}

Outlines fitGlyph(const Font& font, char character, const AtlasEntry& box) {
    const bool isCapital = box.name.size() == 1;
    const double left = insetFor(STEM_ON_LEFT, character);
    const double right = box.w - insetFor(STEM_ON_RIGHT, character);
    Outlines outlines = fitWidth(font, character, isCapital ? CAPITAL_SIZE : SMALL_SIZE, right - left);

    // A capital begins its word, so any room that it leaves goes in front of it.
    const Bounds ink = boundsOf(outlines);
    const double x = isCapital ? right - ink.xMax : (left + right) / 2 - ink.getCenterPoint().x;
    const double baseline = std::floor(box.h / 2.0) + box.cy;
    shiftAll(outlines, {x, std::min(baseline, character == '-' ? box.h - ink.yMax : INF)});
    trimToHeight(outlines, box.h);
    return outlines;
}

} // namespace

void addGlyphs(AtlasMarks& marks) {
    const Font font;
    for (const AtlasEntry& entry : getAtlasEntries())
        if (const char character = characterOf(entry.name))
            marks.push_back({&entry, {fitGlyph(font, character, entry)}, {__FILE__}});
}

} // namespace quillory::bundler
