/*
 * Shows a shape by its anchor's last projection, so the anchor must be placed first: `r` 10 at
 * depth 2 gives scale 0.4.
 */
#include "threedee/three_dee_element.h"

namespace quillory {

void ThreeDeeElement::setDepth(double depth) {
    if (depthPoint) depthPoint->setDepth(depth);
}

void ThreeDeeElement::sizeAndPlace() {
    setPosition(anchorOnScreen());
    setScaleXY(anchorDepth() * r / ACTUAL_SHAPE_RADIUS);
}

void ThreeDeeElement::drawActualCircle(int color) {
    graphics().clearAndFill(color);
    graphics().drawCircle(0, 0, ACTUAL_SHAPE_RADIUS);
}

} // namespace quillory
