/*
 * Morphs a path or a group of paths by overwriting it with a blend of two neighbouring states. For
 * a path, setProg turns overall progress into a step and a fraction within it, bends the fraction
 * by that step's curve if it has one, and blends. A group builds one path sequence for each path
 * of its first state and passes progress, weights and curves on to all of them.
 */
#include "geometry/morph/bezier_sequence.h"

#include "geometry/morph/state_grid.h"
#include "timing/curve_handler.h"

#include <numeric>

namespace quillory {

BezierPathSequence::BezierPathSequence(BezierPaths paths)
    : BezierPath(paths.first()->clonePoints(), paths.first()->doLoop()), _states(std::move(paths)) {
    const BezierPath& first = *_states.first();
    label = first.label;
    if (!first.isWeighted()) return;
    matchDistro(first);
    setPointDistro(first.pointDistroData()); // Its own copy, which the blends will overwrite.
}

void BezierPathSequence::setProg(double prog, BlendStyle style) {
    IntFloatPair step = _weights.isEmpty() ? findStep(prog, _states.count()) : findWeightedStep(prog);
    if (_eases.hasIndex(step.index) && _eases[step.index]) step.frac = _eases[step.index]->getVal(step.frac);
    blendPaths(*_states[step.index], *_states[std::min(step.index + 1, numSteps())], *this, step.frac, style);
}

IntFloatPair BezierPathSequence::findWeightedStep(double prog) const {
    double rest = prog * std::accumulate(_weights.begin(), _weights.end(), 0.0);
    if (!(rest > 0)) return {};
    // Weights 1 and 3 at progress 0.5 give a rest of 2: step 0 takes 1, and the other 1 lands a
    // third of the way through step 1. A step is chosen only when rest is positive and no more
    // than its weight, so the division never meets a zero weight.
    for (int i = 0; i < _weights.count(); ++i) {
        if (rest <= _weights[i]) return makeIntFloatPair(i, rest / _weights[i]);
        rest -= _weights[i];
    }
    return makeIntFloatPair(_weights.count() - 1, 1);
}

void BezierPathSequence::setWeighting(int step, double weight) {
    // The first call gives each step a weight of 1, and from then on setProg goes through
    // findWeightedStep.
    if (_weights.isEmpty()) _weights = FloatArray::filled(numSteps(), 1);
    if (_weights.hasIndex(step)) _weights[step] = weight;
}

void BezierPathSequence::setEasing(int step, Ref<CurveHandler> curve) {
    _eases.set(step, std::move(curve));
}

BezierGroupSequence::BezierGroupSequence(BezierGroups groups) : _states(std::move(groups)) {
    label = _states.first()->label;
    for (const auto& path : _states.first()->getPaths()) {
        BezierPaths poses;
        for (const auto& state : _states) {
            const auto namesake = state->getPath(path->label);
            // A state that lacks the path borrows the first state's, so every sequence has one
            // pose per state and step numbers agree.
            poses.push(namesake ? namesake : path);
        }
        addPath(_sequences.push(make<BezierPathSequence>(std::move(poses))));
    }
}

Ref<BezierGroupSequence> BezierGroupSequence::cloneSequence() const {
    BezierGroups clones;
    for (const auto& state : _states)
        clones.push(state->clone());
    return make<BezierGroupSequence>(std::move(clones));
}

Ref<BezierGroup> BezierGroupSequence::getGroupByName(std::string_view name) const {
    const int index = getGroupIndexByName(name);
    return index < 0 ? nullptr : _states[index];
}

int BezierGroupSequence::getGroupIndexByName(std::string_view name) const {
    for (int i = 0; i < _states.count(); ++i)
        if (_states[i]->label == name) return i;
    return -1;
}

void BezierGroupSequence::setProg(double prog, BlendStyle style) {
    for (const auto& sequence : _sequences)
        sequence->setProg(prog, style);
}

void BezierGroupSequence::setProgBetweenStates(std::string_view from, std::string_view to, double t,
                                               BlendStyle style) {
    // With five states, halfway from index 1 to index 3 is 2 / 4 = 0.5. Both labels must exist,
    // since a missing one counts as -1.
    setProg(blendNumbers(getGroupIndexByName(from), getGroupIndexByName(to), t) / (_states.count() - 1),
            style);
}

void BezierGroupSequence::setWeighting(int step, double weight) {
    for (const auto& sequence : _sequences)
        sequence->setWeighting(step, weight);
}

void BezierGroupSequence::setEasing(int step, const Ref<CurveHandler>& curve) {
    for (const auto& sequence : _sequences)
        sequence->setEasing(step, curve);
}

} // namespace quillory
