#pragma once

#include "runtime/hash.h"
#include "runtime/journal.h"

namespace quillory {

/// The table's own object for a key. A missing one is reported as a `what`, and null.
template <class T>
Ref<T> lookUp(const Hash<Ref<T>>& table, std::string_view what, std::string_view key) {
    Ref<T> object = table.getObject(key);
    if (!object) reportMissing(what, key);
    return object;
}

} // namespace quillory
