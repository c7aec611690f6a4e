/*
 * Tests a point against the shape's own drawing after refreshing its matrix.
 */
#include "display/shape.h"

namespace quillory {

bool Shape::hitTestPoint(double x, double y, bool shapeFlag) const {
    if (!root()) return false;
    refreshMatrixIfMoved();
    return hitTestGraphics({x, y}, shapeFlag);
}

} // namespace quillory
