#pragma once

#include "runtime/array.h"

#include <string>
#include <string_view>

namespace quillory {

/// A module's memory of what has happened: named events, and named flags that go up and down.
class EventTracker {
public:
    void markEvent(std::string_view name) { addOnce(_events, name); }
    bool checkEvent(std::string_view name) const { return _events.contains(name); }
    void clearEvents() { _events.clear(); }

    void raiseFlag(std::string_view name) { addOnce(_flags, name); }
    bool checkFlag(std::string_view name) const { return _flags.contains(name); }

    void dropFlag(std::string_view name) {
        _flags.removeIf([name](const std::string& flag) { return flag == name; });
    }

    /// A gate that lets an action through once: raises the flag, and answers whether it was down.
    bool passFlag(std::string_view name) { return addOnce(_flags, name); }

private:
    static bool addOnce(Array<std::string>& names, std::string_view name) {
        if (names.contains(name)) return false;
        names.push(std::string(name));
        return true;
    }

    Array<std::string> _events;
    Array<std::string> _flags;
};

} // namespace quillory
