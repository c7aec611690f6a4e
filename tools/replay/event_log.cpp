/*
 * Keeps what the journal has told since the present module began, and answers whether something a
 * script waits for has happened. Events come in through the journal's listener, which prints them
 * first, or are recorded directly by the owner. A new module discards the events of earlier
 * frames.
 */
#include "replay/event_log.h"

#include "app/journal_lines.h"
#include "runtime/step_clock.h"

#include <ostream>

namespace quillory::replay {

using enum Journal::Kind;

EventLog::EventLog(std::ostream& output) : _output(&output) {
    Journal::setListener(bind(&EventLog::hear));
}

std::optional<std::int64_t> EventLog::takeEvent(Journal::Kind kind, std::string_view value) {
    // Only the present module counts, and asking does not use it up.
    if (kind == Module) return _module == value ? std::optional(_moduleFrame) : std::nullopt;
    const auto found = std::ranges::find_if(_events, [&](const Event& event) {
        // A completion matches whatever its value is.
        return event.kind == kind && (kind == Complete || event.value == value);
    });
    if (found == _events.end())
        return kind == Phase && _phase == value ? std::optional<std::int64_t>(0) : std::nullopt;
    // Copied before the removal below, which would leave the iterator invalid.
    const std::int64_t frame = found->frame;
    if (kind == Phase || kind == Sound) {
        // Runs backwards so that a removal does not shift the entries still to be visited. Meeting
        // a phase also removes the phases before it: after "intro" and "play", waiting for "play"
        // drops both. For a sound only the matching one goes.
        for (int i = static_cast<int>(found - _events.begin()); i >= 0; --i)
            if (_events[i].kind == kind && (kind == Phase || _events[i].value == value)) _events.remove(i);
    }
    return frame;
}

void EventLog::hear(Journal::Kind kind, std::string_view value) {
    const JournalLine line{StepClock::steps(), std::string(nameOf(kind)), std::string(value)};
    // Flushed, so that a crash leaves the events that led up to it.
    *_output << line.text() << std::endl;
    record(line.frame, kind, value);
}

void EventLog::record(std::int64_t frame, Journal::Kind kind, std::string_view value) {
    ++_told;
    // Comes before the push, so that the module's own event outlives the clearing.
    if (kind == Module) beginModule(frame, value);
    if (kind == Phase) _phase = value;
    // Only the first is kept, and a change of module does not clear it.
    if (kind == Missing && _missing.empty()) _missing = value;
    _events.push({frame, kind, std::string(value)});
}

/// What this very frame has told may be the new module's, which is built before or after it is announced.
void EventLog::beginModule(std::int64_t frame, std::string_view key) {
    _module = key;
    _moduleFrame = frame;
    ++_moduleSwitches;
    _events.removeIf([frame](const Event& event) { return event.frame < frame; });
    // With no phase event left, the phase belonged to the module before. If the module comes at
    // frame 120, a phase told at 119 is forgotten and one told at 120 stays.
    if (std::ranges::count(_events, Phase, &Event::kind) == 0) _phase.clear();
}

} // namespace quillory::replay
