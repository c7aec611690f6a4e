/*
 * Turns glyphs and lines of text into cubic outlines through FreeType, with HarfBuzz to space the
 * lines. Both public methods end in loadGlyph, which loads a glyph in font units, scales it, and
 * walks its contours through the callbacks moveTo, lineTo and cubicTo. These get the Outlines
 * being built as a void pointer and append to its last contour. Each load overwrites the face's
 * one glyph slot, so an outline is copied out before the next is loaded.
 */
#include "bundler/atlas/font.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb-ft.h>

namespace quillory::bundler {
namespace {

/// Outlines are held as integers; this many make a unit.
constexpr double PRECISION = 256;

FT_Library newLibrary() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) throw std::runtime_error("FreeType does not start");
    return library;
}

// FreeType's y grows upward, hence the minus: the vector (512, 256) becomes the point (2, -1).
Point2d toPoint(const FT_Vector* vector) {
    return {vector->x / PRECISION, -vector->y / PRECISION};
}

std::vector<Knot>& lastKnots(void* outlines) {
    return static_cast<Outlines*>(outlines)->back().knots;
}

int lineTo(const FT_Vector* end, void* outlines) {
    lastKnots(outlines).push_back({toPoint(end)});
    return 0;
}

// Opens a new contour with the start as its first knot. FreeType calls this before the contour's
// segments, so lastKnots has a contour to find.
int moveTo(const FT_Vector* start, void* outlines) {
    static_cast<Outlines*>(outlines)->push_back({{}, true});
    return lineTo(start, outlines);
}

int cubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* end, void* outlines) {
    std::vector<Knot>& knots = lastKnots(outlines);
    // Handles are kept relative to their knots. The first control point belongs to the knot where
    // the curve starts, so it must be set before the push makes another knot the last.
    knots.back().out = toPoint(first) - knots.back().at;
    knots.push_back({toPoint(end), toPoint(second) - toPoint(end)});
    return 0;
}

/// The font is drawn in cubics throughout.
int refuseQuadratic(const FT_Vector*, const FT_Vector*, void*) {
    // A result other than 0 stops FT_Outline_Decompose, and loadGlyph then throws.
    return 1;
}

Outlines loadGlyph(FT_Face face, unsigned index, Font::Scale scale, Point2d thickening) {
    // Index 0 is the font's "missing glyph", which both the lookup by name and HarfBuzz give for
    // what the font lacks.
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE))
        throw std::runtime_error("the font lacks one of the characters");
    FT_Outline& source = face->glyph->outline;
    // A 16.16 factor from font units to 1/PRECISION units. At 1000 units to the em, a scale of 100
    // gives 25.6, held as 1677722.
    const auto fixed = [&](double factor) {
        return std::lround(factor * PRECISION / face->units_per_EM * 0x10000);
    };
    const FT_Matrix matrix{fixed(scale.x), 0, 0, fixed(scale.y)};
    FT_Outline_Transform(&source, &matrix);
    // Comes after the scaling, so the thickening is in the caller's units and does not grow with
    // the glyph.
    FT_Outline_EmboldenXY(&source, std::lround(thickening.x * PRECISION),
                          std::lround(thickening.y * PRECISION));

    Outlines outlines;
    const FT_Outline_Funcs pen{moveTo, lineTo, refuseQuadratic, cubicTo, 0, 0};
    if (FT_Outline_Decompose(&source, &pen, &outlines)) throw std::runtime_error("a glyph cannot be read");
    return outlines;
}

} // namespace

Font::Font(std::string_view weight) : _library(newLibrary(), FT_Done_FreeType) {
    const std::string file = fmt::format("{}/LeagueSpartan-{}.otf", FONT_FOLDER, weight);
    // FT_Done_FreeType also frees the library's faces, so the face needs no release of its own.
    if (FT_New_Face(_library.get(), file.c_str(), 0, &_face)) throw ContentError({file}, "cannot be read");
}

Outlines Font::glyph(const std::string& name, Scale scale, Point2d thickening) const {
    return loadGlyph(_face, FT_Get_Name_Index(_face, name.c_str()), scale, thickening);
}

Outlines Font::setText(std::string_view text, double size, double tracking) const {
    const std::unique_ptr<hb_face_t, void (*)(hb_face_t*)> face(hb_ft_face_create(_face, nullptr),
                                                                hb_face_destroy);
    const std::unique_ptr<hb_font_t, void (*)(hb_font_t*)> font(hb_font_create(face.get()), hb_font_destroy);
    const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> line(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf8(line.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_set_direction(line.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(line.get(), HB_SCRIPT_LATIN);
    // A ligature would join letters into one glyph and leave no place between them for the
    // tracking.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                   HB_FEATURE_GLOBAL_END};
    hb_shape(font.get(), line.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(line.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(line.get(), nullptr);
    Outlines whole;
    double x = 0;
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, codepoint holds a glyph index and no longer a character.
        Outlines outlines = loadGlyph(_face, glyphs[i].codepoint, {size, size}, {});
        shiftAll(outlines, {x, 0});
        whole.insert(whole.end(), outlines.begin(), outlines.end());
        // Advances are in font units, HarfBuzz's default scale. At 1000 to the em, an advance of
        // 600 at size 50 with tracking 2 moves x by 32.
        x += places[i].x_advance * size / _face->units_per_EM + tracking;
    }
    return whole;
}

} // namespace quillory::bundler
