#pragma once

#include "runtime/object.h"

namespace quillory {

/// Anything that a depth container can sort by. The larger depth is nearer, and is drawn later.
class HasDepth {
public:
    virtual double depth() const = 0;

protected:
    ~HasDepth() = default;
};

/// A depth that its owner sets by hand.
class DepthAlias : public Object, public HasDepth {
public:
    explicit DepthAlias(double depth = 0) : _depth(depth) {}

    double depth() const override { return _depth; }
    void setDepth(double depth) { _depth = depth; }

private:
    double _depth = 0;
};

} // namespace quillory
