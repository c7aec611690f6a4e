/*
 * Picks where each neighbour looks and deals out hair types and colours. LookManager holds a
 * reference to the caller's slot array, which must outlive it, and re-examines the slots on each
 * stepTargetSwitch(). NeighborConfigManager draws from lists that only shrink, so nothing dealt
 * out comes back.
 */
#include "letters/n/neighbors/look_manager.h"

#include "data/palette.h"
#include "parts/kid_head.h"
#include "runtime/random.h"
#include "runtime/short_cuts.h"

#include <cmath>

namespace quillory::letter_n {
namespace {

/// A neighbour starts to look about once this far out.
constexpr double LOOKS_ABOUT = 0.7;

} // namespace

LookManager::LookManager(const NeighborSlots& members) : _members(members) {
    for (const auto& member : _members)
        setDefaultTargetForMember(*member);
}

// A slot past 0.7 on its way out gets a match, and one short of 0.7 goes back to the default. One
// past 0.7 that is inactive or no longer emerging keeps its target.
void LookManager::stepTargetSwitch() {
    for (const auto& member : _members) {
        const bool lookingAbout =
            member->isActive() && member->isEmerging() && member->isEmergedToProg(LOOKS_ABOUT);
        const bool atDefault = member->targetIs(_defaultLookTargetCoords);
        if (lookingAbout) {
            // A slot that found nobody sits at the default target, so it tries again once its
            // transition is over.
            if (!member->hasLookMatch() || (atDefault && !member->inTransition())) assignLookMatch(*member);
        } else if (!member->isEmergedToProg(LOOKS_ABOUT) && !atDefault) {
            setDefaultTargetForMember(*member);
        }
    }
}

void LookManager::assignLookMatch(NeighborSlot& member) {
    for (const auto& other : ShortCuts::getScrambledArray(_members)) {
        if (other.get() == &member || !other->isActive()) continue;
        setLookTargetForMember(member, *other);
        return;
    }
    setDefaultTargetForMember(member);
}

void LookManager::setLookTargetForAllMembers(const Ref<LookPoint>& target) {
    for (const auto& member : _members)
        member->setLookTarget(target);
}

NeighborConfigManager::NeighborConfigManager(const Palette& palette)
    : _skinColors(palette.getPalette("skin")->getAllColorsWithin()),
      _hairColors(palette.getPalette("hair")->getAllColorsWithin()),
      _bodyColors(palette.getPalette("body")->getAllColorsWithin()),
      _hairTypes{KidHead::BRAIDS_DYNAMIC, KidHead::BRAIDS_DYNAMIC, KidHead::CURLS,
                 KidHead::CURLS,          KidHead::LONG_DYNAMIC,   KidHead::LONG_DYNAMIC,
                 KidHead::SHORT,          KidHead::SHORT,          KidHead::SHORT} {}

// Repeated hair types act as weights: SHORT fills three of the nine entries, so several neighbours
// can share it. Once a list has run out, the slot keeps what it had.
void NeighborConfigManager::checkOut(NeighborSlot& slot) {
    if (!_hairTypes.isEmpty()) {
        const int style = static_cast<int>(std::floor(randomFraction() * _hairTypes.count()));
        slot.setHairType(removeEntry(_hairTypes, style));
    }
    const int count = numOutfits();
    if (count == 0) return;
    const int colors = static_cast<int>(std::floor(randomFraction() * count));
    // The same index leaves all three lists, which keeps the remaining colours matched.
    const int skin = removeEntry(_skinColors, colors);
    const int hair = removeEntry(_hairColors, colors);
    slot.setColors(skin, hair, removeEntry(_bodyColors, colors));
}

int NeighborConfigManager::removeEntry(IntArray& list, int index) {
    const int entry = list[index];
    list.remove(index);
    return entry;
}

} // namespace quillory::letter_n
