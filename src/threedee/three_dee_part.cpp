/*
 * Scales a flat drawing by its anchor's depth: 40 wide shows as 20 at 0.5.
 */
#include "threedee/three_dee_part.h"

namespace quillory {

void ThreeDeePart::sizeAndPlace() {
    setPosition(anchorOnScreen());
    setScaleXY(anchorDepth());
}

void ThreeDeePart::setColor(int color) {
    setTint(color, 1);
}

} // namespace quillory
