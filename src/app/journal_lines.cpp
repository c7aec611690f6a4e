/*
 * Writes what a run tells as lines of words and numbers, and takes such lines apart again; nameOf
 * alone spells the kinds, and kindNamed searches by it.
 */
#include "app/journal_lines.h"

#include <fmt/core.h>

#include <charconv>

namespace quillory {

using Kind = Journal::Kind;

std::string_view nameOf(Kind kind) {
    switch (kind) {
    case Kind::Module: return "module";
    case Kind::Phase: return "phase";
    case Kind::Label: return "label";
    case Kind::Sound: return "sound";
    case Kind::Complete: return "complete";
    case Kind::Missing: break;
    }
    return "missing";
}

std::optional<Kind> kindNamed(std::string_view word) {
    // A kind left out of this list still has a word, but cannot be found by it.
    for (const Kind kind :
         {Kind::Module, Kind::Phase, Kind::Label, Kind::Sound, Kind::Complete, Kind::Missing})
        if (word == nameOf(kind)) return kind;
    return std::nullopt;
}

std::string JournalLine::text() const {
    return fmt::format("{} {} {}", frame, kind, value);
}

// "12 phase menu open" gives frame 12, kind "phase" and value "menu open"; "12" alone, or with two
// spaces after it, gives nothing.
std::optional<JournalLine> JournalLine::read(std::string_view text) {
    JournalLine line;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), line.frame);
    if (error != std::errc() || end == text.data() + text.size() || *end != ' ') return std::nullopt;
    text.remove_prefix(end - text.data() + 1);
    const std::size_t space = text.find(' ');
    line.kind = text.substr(0, space);
    if (line.kind.empty()) return std::nullopt;
    if (space != std::string_view::npos) line.value = text.substr(space + 1);
    return line;
}

} // namespace quillory
