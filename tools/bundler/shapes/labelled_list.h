#pragma once

#include "bundler/svg/element.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace quillory::bundler {

/// Gathers the paths, points or placements of one drawing. What another drawing brought in may be overridden
/// once, by label; any other repeat of a label is a fault.
template <class T>
class LabelledList {
public:
    /// Answers the item whose place this one takes, if any.
    std::optional<T> add(T item, const Element& element) {
        const auto found = std::ranges::find(_items, item.label, &T::label);
        const bool wasBrought = !element.used && std::erase(_brought, item.label) > 0;
        if (wasBrought) return std::exchange(*found, std::move(item));
        if (found != _items.end() && !item.label.empty())
            element.fail("\"" + item.label + "\" is there already");
        if (element.used) _brought.push_back(item.label);
        _items.push_back(std::move(item));
        return std::nullopt;
    }

    std::vector<T>& items() { return _items; }

private:
    std::vector<T> _items;
    std::vector<std::string> _brought;
};

} // namespace quillory::bundler
