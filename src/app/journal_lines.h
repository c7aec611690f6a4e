#pragma once

#include "runtime/journal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillory {

/// The word for a kind of event, in scripts and in the lines that tell a run.
std::string_view nameOf(Journal::Kind kind);

/// The kind that a word names, if it names one.
std::optional<Journal::Kind> kindNamed(std::string_view word);

/// What a run tells a watcher, one line each: `FRAME KIND VALUE`. Besides the journal's events, a program
/// that is watched tells its frames, the touches it takes and the places it is asked about.
struct JournalLine {
    std::int64_t frame = 0;
    std::string kind;
    std::string value; ///< May be empty, or hold spaces.

    std::string text() const;

    /// Nothing for a line that does not start with a frame and a kind.
    static std::optional<JournalLine> read(std::string_view text);
};

} // namespace quillory
