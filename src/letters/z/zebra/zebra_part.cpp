/*
 * Turns a head feature's anchor in x and depth about an upright axis, leaving its height alone.
 */
#include "letters/z/zebra/zebra_part.h"

namespace quillory::letter_z {

void ZebraPart::setHeadTwist(double twist, double pivotX) {
    ThreeDeePoint& point = *anchorPoint;
    const Point2d turned = twistAboutUpright({point.x, point.y}, twist, pivotX);
    point.x = turned.x;
    point.y = turned.y;
}

} // namespace quillory::letter_z
