#pragma once

#include "letters/n/neighbors/neighbor_slot.h"

#include <algorithm>

namespace quillory::letter_n {

using NeighborSlots = Array<Ref<NeighborSlot>>;

/// Decides where the neighbours look: at one another, far off to the left, or out at the child.
class LookManager {
public:
    explicit LookManager(const NeighborSlots& members);

    void stepTargetSwitch();
    void assignLookMatch(NeighborSlot& member);
    void setDefaultTargetForMember(NeighborSlot& member) { member.setLookTarget(_defaultLookTargetCoords); }
    void setUserLookTargetForAllMembers() { setLookTargetForAllMembers(_userLookTargetCoords); }
    void setLookTargetForMember(NeighborSlot& member, const NeighborSlot& other) {
        member.setLookTarget(other.getLookSourceCoords());
    }
    void setLookTargetForAllMembers(const Ref<LookPoint>& target);

private:
    const NeighborSlots& _members;
    Ref<LookPoint> _defaultLookTargetCoords = make<LookPoint>(Point3d{-100000, -100000, 0});
    Ref<LookPoint> _userLookTargetCoords = make<LookPoint>(Point3d{0, -100000, 30000});
};

/// Hands each neighbour who comes out a skin, hair and body colour that belong together, and a hair style,
/// that no other neighbour has.
class NeighborConfigManager {
public:
    /// The sub-palettes "skin", "hair" and "body" list the neighbours' colours in matching order.
    explicit NeighborConfigManager(const Palette& palette);

    void checkOut(NeighborSlot& slot);

    /// The entry, which is removed.
    static int removeEntry(IntArray& list, int index);

    /// How many matching skin, hair and body colours are left.
    int numOutfits() const {
        return std::min({_skinColors.count(), _hairColors.count(), _bodyColors.count()});
    }

private:
    IntArray _skinColors;
    IntArray _hairColors;
    IntArray _bodyColors;
    IntArray _hairTypes;
};

} // namespace quillory::letter_n
