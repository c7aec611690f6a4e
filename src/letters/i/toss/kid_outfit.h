#pragma once

namespace quillory {
class Palette;
} // namespace quillory

namespace quillory::letter_i {

/// How one kid looks.
struct KidOutfit {
    /// A garment's colour on the near side, on the far side, and in shadow.
    struct Cloth {
        int light = 0;
        int dark = 0;
        int shade = 0;
    };

    /// Takes the entry at one index from each of the palettes "hair", "skin", "top" and "btm".
    static KidOutfit fromPalette(const Palette& kids, int index, int hairType);

    int hairType = 0;
    int hair = 0;
    int skin = 0;
    Cloth top;
    Cloth bottom;
};

/// A random index below `count` that is neither `old` nor `avoid`; either may be -1. Where too few are left,
/// it is `old` again.
int getNewIndex(int old, int count, int avoid);

} // namespace quillory::letter_i
