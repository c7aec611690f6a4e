/*
 * Answers for the whole member list by asking one member after another until the first hit, so an
 * empty group is never hit.
 */
#include "display/hit_test_group.h"

namespace quillory {

bool HitTestGroup::hitTestPoint(double x, double y, bool shapeFlag) const {
    return std::ranges::any_of(*_members,
                               [&](const auto& member) { return member->hitTestPoint(x, y, shapeFlag); });
}

bool HitTestGroup::anyItemDoesOverlapBounds(const DisplayObject& object) const {
    return std::ranges::any_of(*_members, [&](const auto& member) { return member->hitTestObject(object); });
}

} // namespace quillory
