#pragma once

namespace quillory {

/// Anything that a finger can land on.
class HitTestable {
public:
    /// Whether a stage point hits: the drawn shape itself with `shapeFlag`, otherwise the box round it.
    virtual bool hitTestPoint(double x, double y, bool shapeFlag) const = 0;

protected:
    ~HitTestable() = default;
};

} // namespace quillory
