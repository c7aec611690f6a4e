/*
 * Keeps one listener and a set of misses already reported for the whole process, so a repeated
 * miss reaches neither the log nor the listener. Installing a listener empties the set, so the new
 * one hears each miss again.
 */
#include "runtime/journal.h"

#include <fmt/core.h>

#include <cstdio>
#include <set>
#include <string>

namespace quillory {
namespace {

Journal::Listener currentListener;
std::set<std::string> reported;

} // namespace

void logLine(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void Journal::setListener(Listener listener) {
    currentListener = std::move(listener);
    reported.clear();
}

void Journal::record(Kind kind, std::string_view value) {
    currentListener(kind, value);
}

void reportMissing(std::string_view what, std::string_view key) {
    const auto [entry, isNew] = reported.insert(fmt::format("{} {}", what, key));
    if (!isNew) return;
    logLine("missing " + *entry);
    Journal::record(Journal::Kind::Missing, *entry);
}

} // namespace quillory
