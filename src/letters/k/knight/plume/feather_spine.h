#pragma once

#include "motion/chains/in_kin_chain.h"

namespace quillory::letter_k {

/// The springy quill of a feather, in its own plane with the root at the origin and y up.
class FeatherSpine : public InKinChain {
public:
    FeatherSpine();

    /// Sets it swinging away from a finger that is within reach of its upper part.
    void brush(Point2d finger, double reach);
    /// The smooth curve through the joints as they stand.
    const Ref<BezierPath>& refitPath();
    double getRoteVel() const { return getNodeAngleVel(2); }

private:
    /// 1 or -1 for the side that a finger within reach is on, else 0.
    int getOverlapDir(Point2d finger, double reach);
    void bendClearOf(Point2d finger, double reach, int side, int lastNode);

    Ref<BezierPath> _path;
    double _affectedFrac = 0; ///< How far along the last finger was nearest.
};

} // namespace quillory::letter_k
