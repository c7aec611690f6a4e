/*
 * Paints one segment of an arm's sleeve, its even sides in the front colour and its odd ones in
 * the side colour.
 */
#include "letters/j/arm/arm_colors.h"

#include "threedee/sleeves/three_dee_sleeve.h"

namespace quillory::letter_j {

void ArmColors::paintSegment(ThreeDeeSleeve& sleeve, int segment) const {
    for (int i = 0; i < sleeve.numSides(); ++i) {
        const int color = i % 2 == 0 ? front : side;
        sleeve.setSideColors(segment, i, color, color);
    }
}

} // namespace quillory::letter_j
