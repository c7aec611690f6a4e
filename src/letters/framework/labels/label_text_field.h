#pragma once

#include "display/sprite.h"
#include "display/symbol_sprite.h"

namespace quillory {

/// A word set from the atlas' glyphs, centred on its origin: a capital, then small letters and hyphens.
/// Any other character is reported and left out.
class LabelTextField : public Sprite {
public:
    LabelTextField(std::string_view text, int color, int size, const FloatArray& spacing);

    /// `spacing` is extra room after each character.
    void updateSizing(int size, const FloatArray& spacing);
    double getYOffset() const { return _totalH / 4; }

    /// Sends a wave along the word in which each glyph rises and grows. At 0 and 1 it lies flat.
    void setSwellProg(double prog);

    bool hitTestPoint(double x, double y, bool = false) const override {
        return _textShell->hitTestPoint(x, y, false);
    }

private:
    struct Glyph {
        Ref<SymbolSprite> symbol;
        double width = 0;
        double height = 0;
        double x = 0; ///< At rest, from the word's left end.
    };

    Ref<Sprite> _textShell;
    Array<Glyph> _glyphs;
    double _scl = 1;
    double _totalW = 0;
    double _totalH = 0;
};

} // namespace quillory
