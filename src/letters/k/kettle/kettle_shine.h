#pragma once

#include "threedee/forms/three_dee_loose_shape.h"

namespace quillory {
class BezierPath;
class CurveHandler;
} // namespace quillory

namespace quillory::letter_k {

/// A painted highlight: an oval patch on a curved surface, hidden when that turns away.
class KettleShine : public ThreeDeeLooseShape {
public:
    /// The patch's middle and half size: along the path as fractions of it, and around it in turns.
    struct Patch {
        double along = 0;
        double around = 0;
        double halfAround = 0;
        double halfAlong = 0;
    };

    KettleShine(const Ref<ThreeDeePoint>& anchor, Patch patch);

    /// Lays it on a turned shape, whose profile runs down from the height `top`.
    void updateToStack(const BezierPath& profile, double top);
    /// Lays it on a tube.
    void updateToSleeve(const BezierPath& spine, const CurveHandler& width);
    void arrange(const ThreeDeeTransform& transform) override { customLocatePoints(transform); }

private:
    struct SurfacePlace {
        double along = 0;
        double angle = 0;
    };

    SurfacePlace placeOnOutline(double turn) const;

    Patch _patch;
};

} // namespace quillory::letter_k
