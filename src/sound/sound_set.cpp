/*
 * Swaps, renames, searches and gathers the groups of a sound set, all on one table of named
 * groups. Changes find a group's index in that table and act there, while the queries build new
 * arrays, so adding to or removing from a result leaves the table as it was.
 */
#include "sound/sound_set.h"

namespace quillory {

// The new group takes over the old one's name and position. Nothing happens when the old group is
// not in the set.
void SoundSet::replaceGroup(const Ref<SoundGroup>& oldGroup, Ref<SoundGroup> newGroup) {
    if (const int index = getAllGroups().indexOf(oldGroup); index >= 0)
        _groups.getObjectAtIndex(index) = std::move(newGroup);
}

void SoundSet::replaceGroupName(const Ref<SoundGroup>& group, std::string_view name) {
    if (const int index = getAllGroups().indexOf(group); index >= 0) _groups.setKeyAtIndex(index, name);
}

bool SoundSet::containsEnabledLinkedEvent(std::string_view name) const {
    return std::ranges::any_of(getAllGroups(), [name](const auto& group) { return group->isLinkedTo(name); });
}

Array<Ref<SoundGroup>> SoundSet::getGroupsLinkedToEvent(std::string_view name) const {
    Array<Ref<SoundGroup>> linked = getAllGroups().copy();
    linked.removeIf([name](const auto& group) { return !group->isLinkedTo(name); });
    return linked;
}

SoundModels SoundSet::getAllSounds() const {
    SoundModels models;
    for (const Ref<SoundGroup>& group : getAllGroups())
        models.concat(group->getModels());
    return models;
}

SoundModels SoundSet::getAllEnabledSounds() const {
    SoundModels models;
    for (const Ref<SoundGroup>& group : getAllGroups())
        if (group->getProps().enabled) models.concat(group->getModels());
    return models;
}

void SoundSet::makeDataHooks() {
    for (const Ref<SoundGroup>& group : getAllGroups())
        group->makeDataHooks();
}

// Models of disabled groups are included, because the list comes from getAllSounds().
void SoundSet::forEachModel(void (SoundModel::*operation)()) {
    for (const Ref<SoundModel>& model : getAllSounds())
        (*model.*operation)();
}

} // namespace quillory
