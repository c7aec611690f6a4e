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

/// Whether a stage point hits any of a list of pointers to targets.
template <class Targets>
bool hitsAny(const Targets& targets, double x, double y, bool shapeFlag) {
    for (const auto& target : targets)
        if (target->hitTestPoint(x, y, shapeFlag)) return true;
    return false;
}

} // namespace quillory
