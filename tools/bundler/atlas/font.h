#pragma once

#include "bundler/atlas/canvas.h"
#include "bundler/content.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace quillory::bundler {

/// One weight of League Spartan. Its outlines have their origin on the baseline, and y grows downward.
class Font {
public:
    explicit Font(std::string_view weight = "Medium");

    /// Pixels, or any other unit, to the em.
    struct Scale {
        double x = 1;
        double y = 1;
    };

    /// One glyph, by its name in the font. Its upright and level strokes are then thickened by so many units.
    Outlines glyph(const std::string& name, Scale scale, Point2d thickening = {}) const;

    /// A line of UTF-8 text, with `tracking` added between its characters.
    Outlines setText(std::string_view text, double size, double tracking = 0) const;

private:
    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> _library;
    FT_FaceRec_* _face = nullptr; ///< The library's.
};

} // namespace quillory::bundler
