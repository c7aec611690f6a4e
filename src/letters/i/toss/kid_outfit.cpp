/*
 * Makes up a kid's look from one entry of each palette, and picks random indices that differ from
 * two given ones.
 */
#include "letters/i/toss/kid_outfit.h"

#include "data/palette.h"
#include "display/color_tools.h"
#include "runtime/short_cuts.h"

#include <algorithm>

namespace quillory::letter_i {

namespace {

KidOutfit::Cloth makeCloth(int color) {
    // A channel of 200 gives 180 on the far side and 150 in shadow.
    return {.light = color,
            .dark = blendColors(color, 0x000000, 0.1),
            .shade = blendColors(color, 0x000000, 0.25)};
}

} // namespace

KidOutfit KidOutfit::fromPalette(const Palette& kids, int index, int hairType) {
    const auto pick = [&](std::string_view name) {
        return kids.getPalette(name)->getEntryAtIndex(index).color;
    };
    return {hairType, pick("hair"), pick("skin"), makeCloth(pick("top")), makeCloth(pick("btm"))};
}

int getNewIndex(int old, int count, int avoid) {
    IntArray allowed;
    for (int index = 0; index < count; ++index)
        if (index != old && index != avoid) allowed.push(index);
    // An `old` of -1 with nothing left gives 0, so the result is not negative.
    return allowed.isEmpty() ? std::max(old, 0) : ShortCuts::getRandomFromArray(allowed);
}

} // namespace quillory::letter_i
