/*
 * Maps a stage point into the touch space and from there through the translator.
 */
#include "touch/touch_tracker.h"

#include "display/display_object.h"

namespace quillory {

Point2d TouchTracker::translate(Point2d stagePoint) const {
    if (!_touchSpace || !_translator) return {};
    return _translator->translateCoords(_touchSpace->globalToLocal(stagePoint));
}

} // namespace quillory
