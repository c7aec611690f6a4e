#pragma once

#include "display/display_object.h"
#include "display/has_depth.h"

namespace quillory {

/// A leaf of the display list: nothing but its drawing.
class Shape : public DisplayObject {
public:
    bool isShape() const final { return true; }
    bool hitTestPoint(double x, double y, bool shapeFlag = false) const override;
};

/// A shape that carries its own depth.
class DepthShape : public Shape, public HasDepth {
public:
    double depth() const override { return _depth; }
    void setDepth(double depth) { _depth = depth; }

private:
    double _depth = 0;
};

} // namespace quillory
