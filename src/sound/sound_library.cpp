/*
 * Keeps two static tables, the sets parsed from XML and the ones now active, and answers lookups
 * by set, group or event name. parseLibraryFromXml() fills the first, activateSet() puts a
 * reference from it into the second, and the queries about active sets search only the second.
 * Both tables hold counted references, so a set taken out of one lives on in the other.
 * Deactivating a set does not release its sounds; that is a separate call.
 */
#include "sound/sound_library.h"

#include "sound/sound_coordinator.h"
#include "sound/sound_xml_parser.h"

namespace quillory {
namespace {

Hash<Ref<SoundSet>> allSets;
Hash<Ref<SoundSet>> activeSets;

} // namespace

void SoundLibrary::init() {
    activeSets.clear();
    allSets.clear();
}

void SoundLibrary::parseLibraryFromXml(const pugi::xml_node& events, const pugi::xml_node& sounds,
                                       bool includeDisabled) {
    const Hash<SoundEvents> eventSets = EventXmlParser::getEventSets(events);
    // allSets is replaced only once both parsers have returned, so a throw from either leaves the
    // old sets in place. Active sets are not touched: those from an earlier parse stay active
    // until they are deactivated or init() runs.
    allSets = SoundXmlParser::parseXmlIntoSets(sounds, includeDisabled);
    // Events are matched to sets by key; events under a key that has no sound set are dropped.
    for (int i = 0; i < allSets.getLength(); ++i)
        if (const SoundEvents* declared = eventSets.find(allSets.getKeyAtIndex(i)))
            allSets.getObjectAtIndex(i)->addEvents(declared->copy());
}

Ref<SoundSet> SoundLibrary::getSoundSet(std::string_view name) {
    return allSets.getObject(name);
}

Ref<SoundGroup> SoundLibrary::getGroupFromSet(std::string_view groupName, std::string_view setName) {
    const Ref<SoundSet> set = getSoundSet(setName);
    return set ? set->getGroup(groupName) : nullptr;
}

const Array<std::string>& SoundLibrary::getAllSetKeys() {
    return allSets.getAllKeys();
}

Array<std::string> SoundLibrary::getAllGroupKeysForSet(std::string_view name) {
    const Ref<SoundSet> set = getSoundSet(name);
    return set ? set->getAllGroupKeys().copy() : Array<std::string>();
}

Array<std::string> SoundLibrary::getAllEventNamesForSet(std::string_view name) {
    const Ref<SoundSet> set = getSoundSet(name);
    return set ? set->getAllEventNames().copy() : Array<std::string>();
}

Array<SoundEventData> SoundLibrary::getAllEventsForSet(std::string_view name) {
    const Ref<SoundSet> set = getSoundSet(name);
    return set ? set->getAllEvents().copy() : Array<SoundEventData>();
}

bool SoundLibrary::knowsEvent(std::string_view name) {
    return std::ranges::any_of(allSets.getAllObjects(), [name](const Ref<SoundSet>& set) {
        return set->containsEvent(name) || set->containsEnabledLinkedEvent(name);
    });
}

void SoundLibrary::initSoundsForSet(std::string_view name) {
    if (const Ref<SoundSet> set = getSoundSet(name)) set->initAllSounds();
}

void SoundLibrary::releaseSoundsForSet(std::string_view name) {
    if (const Ref<SoundSet> set = getSoundSet(name)) set->releaseAllSounds();
}

void SoundLibrary::activateSet(std::string_view name) {
    const Ref<SoundSet> set = getSoundSet(name);
    // A set that is already active returns here, so it keeps its place in the order of search and
    // its sounds are not processed again.
    if (SoundCoordinator::MUTE || !set || setIsActive(name)) return;
    set->processSounds();
    activeSets.addObject(name, set);
}

void SoundLibrary::deactivateSet(std::string_view name) {
    activeSets.removeObjectByKey(name);
}

void SoundLibrary::deactivateAllSets() {
    activeSets.clear();
}

const Hash<Ref<SoundSet>>& SoundLibrary::getActiveSets() {
    return activeSets;
}

const SoundSet* SoundLibrary::getActiveSetLinkedToEvent(std::string_view name) {
    for (const Ref<SoundSet>& set : activeSets.getAllObjects())
        if (set->containsEnabledLinkedEvent(name)) return set.get();
    return nullptr;
}

Array<Ref<SoundGroup>> SoundLibrary::getGroupsForEventFromActiveSets(std::string_view name) {
    // Only the first active set that links the event is asked. If two active sets link it, the
    // groups of the second are not returned.
    const SoundSet* set = getActiveSetLinkedToEvent(name);
    return set ? set->getGroupsLinkedToEvent(name) : Array<Ref<SoundGroup>>();
}

const SoundEventData* SoundLibrary::getEventFromActiveSets(std::string_view name) {
    for (const Ref<SoundSet>& set : activeSets.getAllObjects())
        if (const SoundEventData* event = set->getEvent(name)) return event;
    return nullptr;
}

const SoundEventData* SoundLibrary::getEnabledLinkedEventFromActiveSets(std::string_view name) {
    // The declaration is looked for only in the set that links the event, so this can be null
    // where getEventFromActiveSets() finds the event in another active set.
    const SoundSet* set = getActiveSetLinkedToEvent(name);
    return set ? set->getEvent(name) : nullptr;
}

bool SoundLibrary::eventIsRolling(std::string_view name) {
    const SoundEventData* event = getEventFromActiveSets(name);
    return event && event->isRolling;
}

Ref<SoundGroup> SoundLibrary::getGroupFromActiveSets(std::string_view name) {
    for (const Ref<SoundSet>& set : activeSets.getAllObjects())
        if (Ref<SoundGroup> group = set->getGroup(name)) return group;
    return nullptr;
}

} // namespace quillory
