#pragma once

#include "runtime/object.h"
#include "runtime/points.h"

namespace quillory {

/// Maps a touch into the coordinates of the thing being dragged. This plain one shifts it, and with `flipZ`
/// turns the screen's downward y into a height.
class CoordTranslator : public Object {
public:
    explicit CoordTranslator(bool flipZ = false) : _flipZ(flipZ) {}

    void setCoordOffset(double x, double y) { _offset = {x, y}; }

    virtual Point2d translateCoords(Point2d point) const {
        return scalePointY(point + _offset, signFromBool(!_flipZ));
    }

protected:
    Point2d _offset;
    bool _flipZ = false;
};

} // namespace quillory
