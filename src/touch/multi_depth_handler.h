#pragma once

#include "display/has_depth.h"
#include "runtime/array.h"

namespace quillory {

/// The depth of a part that spans several others: that of the nearest of them, or of the farthest.
class MultiDepthHandler : public Object, public HasDepth {
public:
    /// There must be at least one object.
    MultiDepthHandler(Array<Ref<HasDepth>> objects, bool doMax)
        : _objects(std::move(objects)), _doMax(doMax) {}

    double depth() const override {
        double found = _objects.first()->depth();
        for (const Ref<HasDepth>& object : _objects)
            found = _doMax ? std::max(found, object->depth()) : std::min(found, object->depth());
        return found;
    }

private:
    Array<Ref<HasDepth>> _objects;
    bool _doMax = false;
};

} // namespace quillory
