#include "letters/z/zebra/zebra_part.h"

namespace quillory::letter_z {

void ZebraPart::setHeadTwist(double twist, double pivotX) {
    ThreeDeePoint& point = *anchorPoint;
    const Point2d turned = rotatePoint({point.x - pivotX, point.y}, twist);
    point.x = turned.x + pivotX;
    point.y = turned.y;
}

} // namespace quillory::letter_z
