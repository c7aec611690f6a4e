#pragma once

#include "data/palette.h"
#include "display/color_tools.h"
#include "runtime/invoker.h"

namespace quillory {
class ThreeDeeSleeve;
} // namespace quillory

namespace quillory::letter_j {

/// How far an arm has faded into the background, from 0 to 1, at an x measured from its shoulder.
using ArmShade = Invoker<double(double x)>;

/// The colours of a square arm. The front is the letter's face, and the inner colour closes its ends.
struct ArmColors {
    static ArmColors fromPalette(const Palette& palette) {
        return {palette.getColor("front"), palette.getColor("side"), palette.getColor("inner")};
    }

    ArmColors fadedTo(int color, double amount) const {
        return {blendColors(front, color, amount), blendColors(side, color, amount),
                blendColors(inner, color, amount)};
    }

    void paintSegment(ThreeDeeSleeve& sleeve, int segment) const;

    int front = 0;
    int side = 0;
    int inner = 0;
};

} // namespace quillory::letter_j
