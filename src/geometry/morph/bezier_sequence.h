#pragma once

#include "geometry/bezier/bezier_group.h"

namespace quillory {

class CurveHandler;

/// A path that morphs through like states, which it shares. Step i runs from state i to state i + 1.
class BezierPathSequence : public BezierPath {
public:
    explicit BezierPathSequence(BezierPaths paths);

    BezierPaths& getPaths() { return _states; }

    /// Progress outside [0, 1] carries the first or the last step on, unless the steps have weights.
    void setProg(double prog, BlendStyle style = {});

    /// How much of the progress a step takes; the others take 1.
    void setWeighting(int step, double weight);
    void setEasing(int step, Ref<CurveHandler> curve);

private:
    int numSteps() const { return _states.count() - 1; }
    IntFloatPair findWeightedStep(double prog) const;

    BezierPaths _states;
    FloatArray _weights;
    Array<Ref<CurveHandler>> _eases;
};

class BezierPathBlended : public BezierPathSequence {
public:
    BezierPathBlended(Ref<BezierPath> a, Ref<BezierPath> b)
        : BezierPathSequence({std::move(a), std::move(b)}) {}
};

/// A group that morphs through like states: each of its paths is a sequence of the paths of that label.
class BezierGroupSequence : public BezierGroup {
public:
    explicit BezierGroupSequence(BezierGroups groups);

    /// A sequence over clones of the states.
    Ref<BezierGroupSequence> cloneSequence() const;

    BezierGroups& getGroups() { return _states; }
    const Ref<BezierGroup>& getGroup(int index) const { return _states[index]; }

    /// Null or -1 when no state has that label.
    Ref<BezierGroup> getGroupByName(std::string_view name) const;
    int getGroupIndexByName(std::string_view name) const;

    void setProg(double prog, BlendStyle style = {});

    /// Passes through any states that lie between the two.
    void setProgBetweenStates(std::string_view from, std::string_view to, double t, BlendStyle style = {});
    void setWeighting(int step, double weight);
    void setEasing(int step, const Ref<CurveHandler>& curve);

private:
    BezierGroups _states;
    Array<Ref<BezierPathSequence>> _sequences;
};

class BezierGroupBlended : public BezierGroupSequence {
public:
    BezierGroupBlended(Ref<BezierGroup> a, Ref<BezierGroup> b)
        : BezierGroupSequence({std::move(a), std::move(b)}) {}
};

} // namespace quillory
