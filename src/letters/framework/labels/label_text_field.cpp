/*
 * Builds a word as a row of glyph sprites inside one shell and keeps each glyph's resting place
 * beside its sprite. updateSizing lays the row out and measures it, then shifts the shell to
 * centre the word. setSwellProg works from those stored measures, not from where the sprites are
 * now, so its calls do not add up and can come in any order once the layout is done.
 */
#include "letters/framework/labels/label_text_field.h"

#include "display/display_short_cuts.h"
#include "runtime/journal.h"
#include "runtime/settings.h"
#include "timing/curves.h"

namespace quillory {
namespace {

/// A glyph's image, its advance and its height at size 80.
struct GlyphMetrics {
    // Both the key that findGlyph compares and the name that the symbol sprite is made from. An
    // underscore marks the small letters and the hyphen.
    std::string_view name;
    double width;
    double height;
};

constexpr GlyphMetrics GLYPHS[] = {
    {"A", 53.35, 56.8},      {"B", 38.35, 56},    {"C", 48.95, 57.6},  {"D", 48.5, 56},
    {"E", 35.65, 56},        {"F", 35.65, 56},    {"G", 49.15, 57.5},  {"H", 47, 56},
    {"I", 10.5, 56},         {"J", 29.3, 56.8},   {"K", 43.75, 56},    {"L", 32.35, 56},
    {"M", 62.65, 57.6},      {"N", 47.3, 57.6},   {"O", 57.5, 57.6},   {"P", 38.25, 56},
    {"Q", 57.5, 72.6},       {"R", 41.85, 56},    {"S", 36.65, 57.6},  {"T", 37.95, 56},
    {"U", 44.55, 56.8},      {"V", 53.35, 56.8},  {"W", 67.5, 57.6},   {"X", 46.3, 56},
    {"Y", 47.65, 56},        {"Z", 38.8, 56},     {"_a", 27.3, 33.6},  {"_b", 32.8, 56.8},
    {"_c", 29.9, 33.6},      {"_d", 32.8, 56.8},  {"_e", 31.25, 33.6}, {"_f", 29.25, 56.8},
    {"_g", 35.05, 57.6},     {"_h", 32.6, 56},    {"_i", 11.05, 54.4}, {"_j", 25.55, 79.2},
    {"_k", 33.9, 56},        {"_l", 9.75, 56},    {"_m", 53.35, 32.8}, {"_n", 32.55, 32.8},
    {"_o", 32.8, 33.6},      {"_p", 32.8, 56.8},  {"_q", 32.8, 56.8},  {"_r", 22.5, 32.8},
    {"_s", 24.25, 33.6},     {"_t", 23.6, 43.25}, {"_u", 31.2, 32.8},  {"_v", 32.8, 32.8},
    {"_w", 46.55, 33.6},     {"_x", 32.8, 32},    {"_y", 36.15, 56},   {"_z", 24.95, 32},
    {"_hyphen", 20.85, 8.3},
};

/// Between glyphs, whatever their size.
constexpr double GAP = 5;

/// The last glyph starts to swell this far into the wave; each takes the rest of it.
constexpr double SWELL_STAGGER = 0.34;
// The share of its resting size that a glyph gains when its swell is 1.
constexpr double SWELL_GROWTH = 0.15;
// The rise at scale 1. It is multiplied by the word's scale, so at half size a full swell lifts a
// glyph by 6.
constexpr double SWELL_LIFT = 12;

// "Cat" gives "C", "_a" and "_t". A small letter in first place stays bare and a later capital
// gets an underscore, and neither name is in the table.
std::string glyphName(char character, bool isFirst) {
    if (isFirst) return {character};
    return character == '-' ? "_hyphen" : std::string{'_', character};
}

// The result points into the constant table, not at `name`, so it outlives the temporary string
// that the constructor passes in.
const GlyphMetrics* findGlyph(std::string_view name) {
    const GlyphMetrics* found = std::ranges::find(GLYPHS, name, &GlyphMetrics::name);
    if (found != std::end(GLYPHS)) return found;
    reportMissing("glyph", name);
    return nullptr;
}

} // namespace

LabelTextField::LabelTextField(std::string_view text, int color, int size, const FloatArray& spacing)
    : _textShell(addChild(make<Sprite>())) {
    for (size_t i = 0; i < text.size(); ++i) {
        const GlyphMetrics* metrics = findGlyph(glyphName(text[i], i == 0));
        // A skipped character gets no entry in `_glyphs`, so the layout closes up over it.
        if (!metrics) continue;
        const Ref<SymbolSprite> symbol = _textShell->addChild(makeSymbolSprite(metrics->name));
        tintFully(*symbol, color);
        _glyphs.push({symbol, metrics->width, metrics->height});
    }
    updateSizing(size, spacing);
}

void LabelTextField::updateSizing(int size, const FloatArray& spacing) {
    _scl = size / AlphabetSettings::LABEL_POINT_SIZE;
    // The totals start afresh because this runs again at each change of size.
    _totalW = _totalH = 0;
    double x = 0;
    for (int i = 0; i < _glyphs.count(); ++i) {
        Glyph& glyph = _glyphs[i];
        glyph.x = x;
        glyph.symbol->setScaleXY(_scl);
        glyph.symbol->setX(x);
        // The width ends at the glyph's right edge, before the gap is added, so no empty room
        // trails the word. "Cat" at scale 1 without extra spacing has its glyphs at 0, 53.95 and
        // 86.25, is 109.85 wide and 57.6 high, and its shell moves left by 54.925.
        _totalW = x + _scl * glyph.width;
        _totalH = std::max(_totalH, _scl * glyph.height);
        x = _totalW + GAP + (spacing.hasIndex(i) ? spacing[i] : 0);
    }
    _textShell->setPosition({-_totalW / 2, getYOffset()});
}

void LabelTextField::setSwellProg(double prog) {
    const double middle = _totalW / 2;
    for (int i = 0; i < _glyphs.count(); ++i) {
        const double start = SWELL_STAGGER * ratio(i, _glyphs.count() - 1);
        // The clamp holds a glyph at rest before its turn and after it. The first is done at 0.66,
        // and the last, which starts at 0.34, is halfway at 0.67.
        const double swell = curveBell(clampToUnit((prog - start) / (1 - SWELL_STAGGER)));
        const double growth = 1 + SWELL_GROWTH * swell;
        const Glyph& glyph = _glyphs[i];
        glyph.symbol->setScaleXY(_scl * growth);
        // Distances from the word's middle grow with the glyphs, so neighbours spread instead of
        // overlapping. With the middle at 54.925 and a growth of 1.15, a glyph resting at 0 moves
        // to about -8.24.
        glyph.symbol->setPosition({middle + (glyph.x - middle) * growth, -SWELL_LIFT * _scl * swell});
    }
}

} // namespace quillory
