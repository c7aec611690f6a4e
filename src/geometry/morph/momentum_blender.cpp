/*
 * Blends one shape into another and, when the blend ends, keeps its last frame's motion as a
 * velocity that later frames add to the source. While t is not 1, each blended result is stored;
 * the call at 1 subtracts the stored one to get the velocity. stepApplyMomentum then shrinks that
 * velocity and adds it to a running offset, so it builds on what the blend call left behind.
 */
#include "geometry/morph/momentum_blender.h"

namespace quillory {

namespace {

/// The same arithmetic on a path and on a group, under one set of names.
template <class Shape>
struct Arithmetic;

template <>
struct Arithmetic<BezierPath> {
    static constexpr auto makeEmpty = BezierPath::getEmptyPathBasedOn;
    static constexpr auto blend = BezierPath::blendPaths;
    static constexpr auto add = BezierPath::addPaths;
    static constexpr auto subtract = BezierPath::subtractPaths;
};

template <>
struct Arithmetic<BezierGroup> {
    static constexpr auto makeEmpty = BezierGroup::getEmptyGroupBasedOn;
    static constexpr auto blend = BezierGroup::blendGroups;
    static constexpr auto add = BezierGroup::addGroups;
    static constexpr auto subtract = BezierGroup::subtractGroups;
};

} // namespace

template <class Shape>
MomentumBlender<Shape>::MomentumBlender(const Shape& shape, double drag) : momentumDrag(drag) {
    for (Ref<Shape>* work : {&_velocity, &_lastResult, &_carried, &_carriedSource})
        *work = Arithmetic<Shape>::makeEmpty(shape);
}

template <class Shape>
void MomentumBlender<Shape>::applyBlendAndTrackMomentum(Shape& source, Shape& target, Shape& result, double t,
                                                        BlendStyle style) {
    Arithmetic<Shape>::blend(source, target, result, t, style);
    if (t != 1) {
        // This must follow the blend, so that the final call finds the frame before it here and
        // not its own result.
        _lastResult->matchState(result);
        return;
    }
    Arithmetic<Shape>::subtract(result, *_lastResult, *_velocity);
    _carried->scalePoints(0);
}

template <class Shape>
const Ref<Shape>& MomentumBlender<Shape>::stepApplyMomentum(const Shape& source) {
    // With a drag of 0.5 and a velocity of 8, successive calls carry the source by 4, 6 and 7,
    // closing in on 8.
    _velocity->scalePoints(momentumDrag);
    Arithmetic<Shape>::add(*_carried, *_velocity, *_carried);
    Arithmetic<Shape>::add(source, *_carried, *_carriedSource);
    return _carriedSource;
}

template class MomentumBlender<BezierPath>;
template class MomentumBlender<BezierGroup>;

} // namespace quillory
