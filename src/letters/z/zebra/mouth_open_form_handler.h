#pragma once

#include "runtime/object.h"

namespace quillory {
class BezierGroup;
class PointSet;
} // namespace quillory

namespace quillory::letter_z {

/// Opens and shuts the zebra's mouth on whatever pose it holds: below the middle of its range it adds part
/// of the sleeping form, above it part of the open form, each as a change from the base pose that turns
/// with the mouth.
class MouthOpenFormHandler : public Object {
public:
    MouthOpenFormHandler(const BezierGroup& base, const BezierGroup& sleep, const BezierGroup& open);

    /// 0 asleep, 0.5 the pose as it is, 1 wide open.
    void applyToGroup(BezierGroup& group, double opening);

private:
    Ref<BezierGroup> diffGroupOpen;
    Ref<BezierGroup> diffGroupClosed;
    Ref<BezierGroup> _addWorkGroup;
};

/// How far along a row of nodes, whose x rises with the index, a given x lies, counted in nodes over the
/// node count. Before the first node, or with fewer than three, it is 0; two nodes at one x count as no gap.
double getFracForX(const PointSet& nodes, double x);

} // namespace quillory::letter_z
