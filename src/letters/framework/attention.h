#pragma once

#include "runtime/hash.h"
#include "runtime/object.h"

namespace quillory {

/// Counts how often, and how lately, the child has played with the named parts of one thing. An event
/// reported on consecutive frames is one interaction.
class AttentionDomain : public Object {
public:
    void registerEvent(std::string_view name, int weight = 1) { _events.addObject(name, {.weight = weight}); }

    /// An unregistered name is ignored.
    void reportEvent(std::string_view name);

    /// The owner calls this once a frame.
    void step();

    int getEventCount() const { return _eventCount; }
    int getTimeSinceLastEvent() const { return _timeCounter; }
    double getTotalEventWeight() const { return _totalWeight; }

    /// Whether the child has lost interest. The wait shrinks from `longest` toward `shortest` with each
    /// interaction.
    bool timeoutAchieved(int longest, int shortest) const;

private:
    struct Event {
        int weight = 1;
        bool isOngoing = false;
        bool isReported = false; ///< Since the last step.
    };

    Hash<Event> _events;
    int _timeCounter = 0;
    int _eventCount = 0;
    double _totalWeight = 0;
};

/// The current module's attention domains, by name.
class AttentionManager {
public:
    static Ref<AttentionDomain> makeDomain(std::string_view name);
    static void addDomain(std::string_view name, Ref<AttentionDomain> domain);
    static void reset();

    /// Takes the domain's name and the event's joined by "_", as in "kettle_lidDrag".
    static void reportEvent(std::string_view domainAndEvent);
};

/// How much one thing in a scene is worth attending to.
struct AttentionTarget {
    double value = 0;
    bool repeatable = false;
    bool required = false;
};

} // namespace quillory
