/*
 * Morphs a point set or group through a row of states by finding the two neighbours of a progress
 * and blending them into the object itself. With three states, a progress of 0.75 gives step 1 at
 * 0.5, halfway from the second to the third. At least two states are needed, since the one after
 * the step is read too.
 */
#include "geometry/morph/point_sequence.h"

#include "geometry/morph/state_grid.h"

namespace quillory {

PointSetSequence::PointSetSequence(PointSets sets) : _states(std::move(sets)) {
    match(*_states.first());
}

void PointSetSequence::setProg(double prog) {
    const IntFloatPair step = findStep(clampToUnit(prog), _states.count());
    blend(*_states[step.index], *_states[step.index + 1], step.frac);
}

void PointSetSequence::setProgWithBlendedSegmentLengths(double prog) {
    const IntFloatPair step = findStep(clampToUnit(prog), _states.count());
    blendSetsWithBlendedSegmentLengths(*_states[step.index], *_states[step.index + 1], *this, step.frac);
}

PointGroupSequence::PointGroupSequence(PointGroups groups) : _states(std::move(groups)) {
    // Sorted before the copies are taken, so that this group's own sets stand in the order in
    // which blendSortedGroups pairs them.
    for (const auto& state : _states)
        state->sortSetsByLabel();
    addCopiesOfSets(*_states.first());
}

Ref<PointGroupSequence> PointGroupSequence::makeFromBezierGroupArray(const Array<Ref<BezierGroup>>& groups) {
    PointGroups states;
    for (const auto& group : groups)
        states.push(makeFromWeightedBezierGroup(*group));
    return make<PointGroupSequence>(std::move(states));
}

void PointGroupSequence::setProg(double prog) {
    const IntFloatPair step = findStep(prog, _states.count());
    blendSortedGroups(*_states[step.index], *_states[step.index + 1], *this, step.frac);
}

} // namespace quillory
