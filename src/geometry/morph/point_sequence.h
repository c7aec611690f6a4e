#pragma once

#include "geometry/points/point_group.h"

namespace quillory {

/// A point set that morphs through like states, which it shares. Progress is limited to [0, 1].
class PointSetSequence : public PointSet {
public:
    explicit PointSetSequence(PointSets sets);

    void setProg(double prog);
    void setProgWithBlendedSegmentLengths(double prog);

private:
    PointSets _states;
};

class PointSetBlended : public PointSetSequence {
public:
    PointSetBlended(Ref<PointSet> a, Ref<PointSet> b) : PointSetSequence({std::move(a), std::move(b)}) {}
};

/// A point group that morphs through like states, which it shares and sorts by label. Progress outside
/// [0, 1] carries the first or the last step on.
class PointGroupSequence : public PointGroup {
public:
    explicit PointGroupSequence(PointGroups groups);
    static Ref<PointGroupSequence> makeFromBezierGroupArray(const Array<Ref<BezierGroup>>& groups);

    const Ref<PointGroup>& getGroup(int index) const { return _states[index]; }
    PointGroups& getGroups() { return _states; }
    void setProg(double prog);

private:
    PointGroups _states;
};

class PointGroupBlended : public PointGroupSequence {
public:
    PointGroupBlended(Ref<PointGroup> a, Ref<PointGroup> b)
        : PointGroupSequence({std::move(a), std::move(b)}) {}
};

} // namespace quillory
