/*
 * Copies coordinates into a new object, so either can move alone.
 */
#include "geometry/vector2d.h"

namespace quillory {

Ref<Vector2d> Vector2d::copy() const {
    return make<Vector2d>(x, y);
}

} // namespace quillory
