/*
 * Keeps sound groups by name, beside a separate table of declared events. A search for the groups
 * that an event fires asks each group about its own link, and the event table plays no part in it.
 * The models belong to the groups, so a call on all sounds first gathers them from every group and
 * then runs on each.
 */
#pragma once

#include "sound/sound_group.h"

namespace quillory {

/// An event as events.xml declares it.
struct SoundEventData {
    std::string name;
    bool isRolling = false;
};

using SoundEvents = Hash<SoundEventData>;

/// The sound groups of one module, or of the navigation, which are loaded and switched on together.
class SoundSet {
public:
    void addGroup(std::string_view name, Ref<SoundGroup> group) { _groups.addObject(name, std::move(group)); }
    void removeGroup(const Ref<SoundGroup>& group) { _groups.removeObject(group); }
    void replaceGroup(const Ref<SoundGroup>& oldGroup, Ref<SoundGroup> newGroup);
    void replaceGroupName(const Ref<SoundGroup>& group, std::string_view name);

    Ref<SoundGroup> getGroup(std::string_view name) const { return _groups.getObject(name); }
    bool containsGroup(std::string_view name) const { return _groups.containsKey(name); }
    const std::string* getGroupName(const Ref<SoundGroup>& group) const {
        return _groups.getKeyForObject(group);
    }
    // An index in this list is also the group's index in the table, which replaceGroup() and
    // replaceGroupName() rely on.
    const Array<Ref<SoundGroup>>& getAllGroups() const { return _groups.getAllObjects(); }
    const Array<std::string>& getAllGroupKeys() const { return _groups.getAllKeys(); }
    int numGroups() const { return _groups.getLength(); }

    // The given table takes the place of the one held, so events from an earlier call do not stay.
    void addEvents(SoundEvents events) { _eventHash = std::move(events); }
    const SoundEventData* getEvent(std::string_view name) const { return _eventHash.find(name); }
    bool containsEvent(std::string_view name) const { return _eventHash.containsKey(name); }
    const Array<std::string>& getAllEventNames() const { return _eventHash.getAllKeys(); }
    const Array<SoundEventData>& getAllEvents() const { return _eventHash.getAllObjects(); }

    bool containsEnabledLinkedEvent(std::string_view name) const;
    Array<Ref<SoundGroup>> getGroupsLinkedToEvent(std::string_view name) const;

    SoundModels getAllSounds() const;
    // Goes by each group's enabled flag at the time of the call.
    SoundModels getAllEnabledSounds() const;

    void initAllSounds() { forEachModel(&SoundModel::initSound); }
    void processSounds() { forEachModel(&SoundModel::processSound); }
    void releaseAllSounds() { forEachModel(&SoundModel::releaseSound); }
    void makeDataHooks();

private:
    void forEachModel(void (SoundModel::*operation)());

    Hash<Ref<SoundGroup>> _groups;
    SoundEvents _eventHash;
};

} // namespace quillory
