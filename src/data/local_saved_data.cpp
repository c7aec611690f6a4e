/*
 * Keeps a table of marked strings in memory and mirrors it to one file. A setter changes the table
 * and then asks for a write, which goes ahead only when something has changed, a path is set and
 * no batch is open. The whole table is written each time, closed by a checksum line, and reading
 * accepts all of it or nothing.
 */
#include "data/local_saved_data.h"

#include "platform/files.h"
#include "runtime/hash.h"
#include "runtime/journal.h"
#include "runtime/strings.h"

#include <fmt/format.h>

namespace quillory {
namespace {

/// A stored value starts with a mark of its type.
constexpr char INTEGER_MARK = '#';
constexpr char STRING_MARK = '"';

struct Store {
    Hash<std::string> values;
    std::string path; ///< Empty for a store in memory.
    bool hasChanged = false;
    bool hasReportedFailure = false;
};

Store store;
int openBatches = 0;

/// The file's last line, by which any damage to those before it shows (FNV-1a).
std::string checkLineFor(std::string_view lines) {
    std::uint32_t sum = 2166136261;
    for (const unsigned char byte : lines)
        sum = (sum ^ byte) * 16777619;
    return fmt::format("check {:08x}\n", sum);
}

std::string encode(const Hash<std::string>& values) {
    std::string lines;
    for (int i = 0; i < values.getLength(); ++i)
        lines += fmt::format("{}={}\n", values.getKeyAtIndex(i), values.getObjectAtIndex(i));
    return lines + checkLineFor(lines);
}

Hash<std::string> decode(std::string_view bytes) {
    Hash<std::string> values;
    // The last match is the check line itself, even when a value contains the same word. With no
    // match the remainder is empty, fails the comparison and gives an empty table.
    const std::string_view lines = bytes.substr(0, bytes.rfind("check "));
    if (bytes.substr(lines.size()) != checkLineFor(lines)) return values;
    for (const std::string& line : splitString(lines, "\n"))
        if (const size_t equals = line.find('='); equals != line.npos)
            values.setObject(line.substr(0, equals), line.substr(equals + 1));
    return values;
}

std::optional<std::string> fetch(std::string_view key, char mark) {
    const std::string* value = store.values.find(key);
    if (!value || !value->starts_with(mark)) return std::nullopt;
    return value->substr(1);
}

void put(std::string_view key, char mark, std::string_view text) {
    // A key that is absent or holds the other type also counts as different, and is overwritten.
    if (fetch(key, mark) != text) {
        store.values.setObject(key, fmt::format("{}{}", mark, text));
        store.hasChanged = true;
    }
    LocalSavedData::synchronize();
}

} // namespace

void LocalSavedData::useFile(std::string path) {
    // Braces evaluate from left to right, so the file is read before the path is moved away.
    store = {decode(readFile(path).value_or("")), std::move(path)};
}

void LocalSavedData::useMemory() {
    store = {};
}

int LocalSavedData::getSavedInteger(std::string_view key) {
    return stringToInt(fetch(key, INTEGER_MARK).value_or(""));
}

std::string LocalSavedData::getSavedString(std::string_view key, std::string_view fallback) {
    return fetch(key, STRING_MARK).value_or(std::string(fallback));
}

void LocalSavedData::setSavedInteger(std::string_view key, int value) {
    put(key, INTEGER_MARK, intToString(value));
}

void LocalSavedData::setSavedString(std::string_view key, std::string_view value) {
    put(key, STRING_MARK, value);
}

void LocalSavedData::synchronize() {
    if (openBatches > 0 || !store.hasChanged || store.path.empty()) return;
    // A failed write leaves the change pending, so the next call tries again.
    store.hasChanged = !replaceFile(store.path, encode(store.values));
    if (!store.hasChanged || store.hasReportedFailure) return;
    store.hasReportedFailure = true;
    logLine(fmt::format("Progress cannot be saved to {}", store.path));
}

LocalSavedData::Batch::Batch() {
    ++openBatches;
}

LocalSavedData::Batch::~Batch() {
    // Must come before the call below, which would otherwise still see an open batch. With two
    // nested, going from 2 to 1 writes nothing and from 1 to 0 writes.
    --openBatches;
    synchronize();
}

} // namespace quillory
