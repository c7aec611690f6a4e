#pragma once

#include "runtime/array.h"

namespace quillory {

template <class T>
struct SortObject {
    T object{};
    double sortVal = 0;
};

/// Orders objects by a number given with each; equal numbers keep their order.
template <class T>
class Sorter {
public:
    void addObject(T object, double sortVal) { _contents.push({std::move(object), sortVal}); }
    void clear() { _contents.clear(); }

    void sort() {
        _contents.sortOn([](const SortObject<T>& entry) { return entry.sortVal; });
    }

    int getNumObjects() const { return _contents.count(); }
    const T& getObject(int index) const { return _contents[index].object; }
    T getFirstObject() const { return _contents.isEmpty() ? T() : _contents.first().object; }
    T getLastObject() const { return _contents.isEmpty() ? T() : _contents.last().object; }

    Array<T> getAllObjects() const {
        Array<T> objects;
        for (const SortObject<T>& entry : _contents)
            objects.push(entry.object);
        return objects;
    }

private:
    Array<SortObject<T>> _contents;
};

/// Tells in which order a list of finite numbers would stand if sorted.
class IndexSorter {
public:
    void addValue(double value) { _sorter.addObject(_sorter.getNumObjects(), value); }
    void sort() { _sorter.sort(); }
    void clear() { _sorter.clear(); }

    /// After `sort`: the position at which the n-th smallest value was added.
    int getIndex(int n) const { return _sorter.getObject(n); }

private:
    Sorter<int> _sorter;
};

} // namespace quillory
