#pragma once

#include "geometry/bezier/bezier_group.h"

namespace quillory {

/// Lets a morph overshoot and settle: when a blend completes, its last frame's motion carries on and dies
/// away.
template <class Shape>
class MomentumBlender : public Object {
public:
    MomentumBlender(const Shape& shape, double drag);

    /// The blend is complete when t is exactly 1.
    void applyBlendAndTrackMomentum(Shape& source, Shape& target, Shape& result, double t,
                                    BlendStyle style = {});

    /// Once a frame: the source plus the motion carried so far, to be the source of the next blend.
    /// The answer is overwritten by the next call.
    const Ref<Shape>& stepApplyMomentum(const Shape& source);

    double momentumDrag = 0; ///< The share of the motion that is left after each frame.

private:
    Ref<Shape> _velocity;
    Ref<Shape> _lastResult;
    Ref<Shape> _carried;
    Ref<Shape> _carriedSource;
};

using BezierPathMomentumBlender = MomentumBlender<BezierPath>;
using BezierGroupMomentumBlender = MomentumBlender<BezierGroup>;

extern template class MomentumBlender<BezierPath>;
extern template class MomentumBlender<BezierGroup>;

} // namespace quillory
