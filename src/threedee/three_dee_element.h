#pragma once

#include "display/shape.h"
#include "threedee/three_dee_anchored.h"

namespace quillory {

/// The base of forms that are a single shape.
class ThreeDeeElement : public Shape, public HasDepth, public ThreeDeeAnchored {
public:
    /// Round forms are drawn once at this radius, and brought to size by their display scale.
    static constexpr double ACTUAL_SHAPE_RADIUS = 50;

    explicit ThreeDeeElement(const Ref<ThreeDeePoint>& anchor = nullptr, double radius = 0)
        : ThreeDeeAnchored(anchor), r(radius) {}

    double depth() const override { return sortingDepth(); }

    /// Holds until the depth point is placed again.
    void setDepth(double depth);

    /// Moves the shape to its point on screen and scales it to `r` at that point's depth.
    virtual void sizeAndPlace();

    void setR(double radius) { r = radius; }

    double r = 0;

protected:
    /// Replaces the drawing with a circle that `sizeAndPlace` will bring to `r`.
    void drawActualCircle(int color);
};

} // namespace quillory
