#pragma once

#include "runtime/array.h"

namespace quillory {

/// A copy of a list to walk while callbacks change the list itself: `for (auto& item : Snapshot(list))`.
/// Storage is recycled between snapshots, so a warm frame allocates nothing.
template <class T>
class Snapshot {
public:
    explicit Snapshot(const Array<T>& list) {
        if (!spares().isEmpty()) _items = spares().pop();
        _items.match(list);
    }

    ~Snapshot() {
        _items.clear();
        spares().push(std::move(_items));
    }

    const Array<T>& items() const { return _items; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    /// Never destroyed, so that a snapshot may be taken while statics are being torn down.
    static Array<Array<T>>& spares() {
        static auto* const lists = new Array<Array<T>>;
        return *lists;
    }

    Array<T> _items;
};

} // namespace quillory
