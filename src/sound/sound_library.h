#pragma once

#include "runtime/hash.h"
#include "runtime/object.h"

namespace pugi {
class xml_node;
}

namespace quillory {

class SoundGroup;
class SoundSet;
struct SoundEventData;

/// Every sound set of the bundle, and which of them are active. Where several active sets could answer, the
/// one activated first does. A name it does not know gives null, an empty list or no effect.
class SoundLibrary {
public:
    static void init();

    /// Takes the root elements of events.xml and sounds.xml. Broken data throws a std::runtime_error that
    /// names the file, the set and the group.
    static void parseLibraryFromXml(const pugi::xml_node& events, const pugi::xml_node& sounds,
                                    bool includeDisabled = false);

    static Ref<SoundSet> getSoundSet(std::string_view name);
    static Ref<SoundGroup> getGroupFromSet(std::string_view groupName, std::string_view setName);
    static const Array<std::string>& getAllSetKeys();
    static Array<std::string> getAllGroupKeysForSet(std::string_view name);
    static Array<std::string> getAllEventNamesForSet(std::string_view name);
    static Array<SoundEventData> getAllEventsForSet(std::string_view name);

    /// Whether any set, active or not, links or declares the event.
    static bool knowsEvent(std::string_view name);

    static void initSoundsForSet(std::string_view name);
    static void releaseSoundsForSet(std::string_view name);

    static void activateSet(std::string_view name);
    static void deactivateSet(std::string_view name);
    static void deactivateAllSets();
    static bool setIsActive(std::string_view name) { return getActiveSets().containsKey(name); }
    static const Hash<Ref<SoundSet>>& getActiveSets();

    static const SoundSet* getActiveSetLinkedToEvent(std::string_view name);
    static bool eventExistsInActiveSets(std::string_view name) { return getActiveSetLinkedToEvent(name); }
    static Array<Ref<SoundGroup>> getGroupsForEventFromActiveSets(std::string_view name);
    static const SoundEventData* getEventFromActiveSets(std::string_view name);
    static const SoundEventData* getEnabledLinkedEventFromActiveSets(std::string_view name);
    static bool eventIsRolling(std::string_view name);
    static Ref<SoundGroup> getGroupFromActiveSets(std::string_view name);
    static bool activeSetsContainGroup(std::string_view name) {
        return getGroupFromActiveSets(name) != nullptr;
    }
};

} // namespace quillory
