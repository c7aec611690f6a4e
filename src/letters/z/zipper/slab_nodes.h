#pragma once

#include "letters/z/zipper/zee_model.h"
#include "threedee/three_dee_point_set.h"

namespace quillory::letter_z {

/// The four corners of every node of a half-Z slab: the outline and the middle line, each at the front and
/// the back face. The strip's nodes run y down; the scene's z runs up.
struct SlabNodes {
    ThreeDeePointSet& outerNear;
    ThreeDeePointSet& outerFar;
    ThreeDeePointSet& innerNear;
    ThreeDeePointSet& innerFar;

    void place(const ZeeNodeStrip& strip, double thickness) const {
        const PointSet& outer = strip.getOuterNodePositions();
        const PointSet& inner = strip.getInnerNodePositions();
        const double near = -thickness / 2;
        const double far = thickness / 2;
        for (int i = 0; i < strip.getNumPts(); ++i) {
            const Point2d o = outer.getPoint(i);
            const Point2d n = inner.getPoint(i);
            outerNear.setPoint(i, o.x, near, -o.y);
            outerFar.setPoint(i, o.x, far, -o.y);
            innerNear.setPoint(i, n.x, near, -n.y);
            innerFar.setPoint(i, n.x, far, -n.y);
        }
    }
};

} // namespace quillory::letter_z
