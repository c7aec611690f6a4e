#pragma once

#include "runtime/array.h"
#include "runtime/journal.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace quillory::replay {

/// Remembers the events of the present module, as a script waits for them.
class EventLog : public Object {
public:
    /// Told each event by whoever watches the run.
    EventLog() = default;
    /// Listens to the journal for as long as it lives, and prints each event as it comes.
    explicit EventLog(std::ostream& output);

    const std::string& module() const { return _module; }
    const std::string& phase() const { return _phase; }
    int moduleSwitches() const { return _moduleSwitches; }
    /// How many events have been told so far.
    int told() const { return _told; }

    /// The first thing that was missing, or empty.
    const std::string& missing() const { return _missing; }

    void record(std::int64_t frame, Journal::Kind kind, std::string_view value);

    /// Whether an `until` is met, and by an event of which frame: 0 for a phase that was on before any that
    /// is remembered. Phases and sounds that have met one are used up, so that a script can wait for them to
    /// come again.
    std::optional<std::int64_t> takeEvent(Journal::Kind kind, std::string_view value);

private:
    struct Event {
        std::int64_t frame = 0;
        Journal::Kind kind{};
        std::string value;
    };

    void hear(Journal::Kind kind, std::string_view value);
    void beginModule(std::int64_t frame, std::string_view key);

    std::ostream* _output = nullptr;
    Array<Event> _events;
    std::string _module;
    std::int64_t _moduleFrame = 0;
    std::string _phase;
    std::string _missing;
    int _moduleSwitches = 0;
    int _told = 0;
};

} // namespace quillory::replay
