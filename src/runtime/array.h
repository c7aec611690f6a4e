#pragma once

#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

namespace quillory {

/// A stable insertion sort: it allocates nothing, and is linear on a list that barely changed since last
/// frame.
template <class Iterator, class Less>
void stableSort(Iterator first, Iterator last, Less less) {
    for (Iterator next = first; next != last; ++next) {
        if (next == first || !less(*next, *(next - 1))) continue;
        std::rotate(std::upper_bound(first, next, *next, less), next, next + 1);
    }
}

/// A growable array with signed counts. It is copied only on request, because getters hand out live lists.
/// Indices are the caller's to get right.
template <class T>
class Array {
    using Stored = std::conditional_t<std::is_same_v<T, bool>, unsigned char, T>;

public:
    Array() = default;
    Array(std::initializer_list<T> values) : _items(values.begin(), values.end()) {}
    Array(Array&&) noexcept = default;
    Array& operator=(Array&&) noexcept = default;

    static Array filled(int count, const T& value = T()) {
        Array array;
        array._items.assign(std::max(count, 0), value);
        return array;
    }

    Array copy() const {
        Array array;
        array.match(*this);
        return array;
    }

    /// Takes the other's values, reusing this array's storage.
    void match(const Array& other) { _items = other._items; }

    int count() const { return static_cast<int>(_items.size()); }
    bool isEmpty() const { return _items.empty(); }
    bool hasIndex(int index) const { return index >= 0 && index < count(); }

    Stored& operator[](int index) { return _items[index]; }
    const Stored& operator[](int index) const { return _items[index]; }
    Stored& first() { return _items.front(); }
    const Stored& first() const { return _items.front(); }
    Stored& last() { return _items.back(); }
    const Stored& last() const { return _items.back(); }

    /// Stores a value, lengthening the array if the index lies past its end.
    void set(int index, T value) {
        if (index >= count()) setLength(index + 1);
        _items[index] = std::move(value);
    }

    Stored& push(T value) { return _items.emplace_back(std::move(value)); }

    T pop() {
        T value = std::move(_items.back());
        _items.pop_back();
        return value;
    }

    void insert(int index, T value) { _items.insert(begin() + index, std::move(value)); }
    void concat(const Array& other) { _items.insert(end(), other.begin(), other.end()); }
    void remove(int index) { _items.erase(begin() + index); }
    void removeObjects(int start, int length) { _items.erase(begin() + start, begin() + start + length); }

    /// Removes every entry equal to the value.
    void removeObject(T value) { std::erase(_items, value); }

    template <class Predicate>
    void removeIf(Predicate predicate) {
        std::erase_if(_items, predicate);
    }

    /// Empties the array and keeps its storage.
    void clear() { _items.clear(); }
    void setLength(int length) { _items.resize(std::max(length, 0)); }
    void reserve(int capacity) { _items.reserve(std::max(capacity, 0)); }
    void reverse() { std::reverse(begin(), end()); }

    /// The index of the first equal entry, or -1.
    template <class Value>
    int indexOf(const Value& value) const {
        const auto found = std::find(begin(), end(), value);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    template <class Value>
    bool contains(const Value& value) const {
        return indexOf(value) >= 0;
    }

    template <class Less>
    void sortWithFunction(Less less) {
        stableSort(begin(), end(), less);
    }

    /// Sorts ascending by what `key` answers for each entry; equal keys keep their order.
    template <class Key>
    void sortOn(Key key) {
        sortWithFunction([&](const Stored& a, const Stored& b) { return key(a) < key(b); });
    }

    /// Sorts numbers ascending, rounding each to single precision.
    void sortAscending() requires std::is_floating_point_v<T> {
        for (T& value : _items)
            value = static_cast<float>(value);
        sortOn([](T value) { return value; });
    }

    Stored* data() { return _items.data(); }
    const Stored* data() const { return _items.data(); }
    auto begin() { return _items.begin(); }
    auto end() { return _items.end(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    bool operator==(const Array& other) const { return _items == other._items; }

private:
    std::vector<Stored> _items;
};

using FloatArray = Array<double>;
using IntArray = Array<int>;
using BoolArray = Array<bool>;

} // namespace quillory
