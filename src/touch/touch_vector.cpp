/*
 * Converts a finger for one display object. Local velocity puts both points through the object's
 * present transform, so the object's own movement does not count.
 */
#include "touch/touch_vector.h"

#include "display/display_object.h"

namespace quillory {

Point2d TouchVector::getLocalCoords(const DisplayObject& space) const {
    return space.globalToLocal(toPoint());
}

Point2d TouchVector::getLocalVel(const DisplayObject& space) const {
    return getLocalCoords(space) - space.globalToLocal(lastPos);
}

bool TouchVector::touchesObject(const DisplayObject& object) const {
    return object.hitTestPoint(x, y, true);
}

} // namespace quillory
