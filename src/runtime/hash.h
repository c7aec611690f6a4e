#pragma once

#include "runtime/array.h"

#include <string>
#include <string_view>

namespace quillory {

/// A small table with string keys that keeps insertion order and duplicate keys. A lookup finds the first.
template <class T>
class Hash {
public:
    int getLength() const { return _keys.count(); }
    int indexOfKey(std::string_view key) const { return _keys.indexOf(key); }
    bool containsKey(std::string_view key) const { return indexOfKey(key) >= 0; }
    bool containsObject(const T& object) const { return _objects.contains(object); }

    /// The stored object, or null. Valid until the table changes.
    T* find(std::string_view key) {
        const int index = indexOfKey(key);
        return index < 0 ? nullptr : &_objects[index];
    }

    const T* find(std::string_view key) const {
        const int index = indexOfKey(key);
        return index < 0 ? nullptr : &_objects[index];
    }

    /// The stored object, or zero.
    T getObject(std::string_view key) const {
        const T* object = find(key);
        return object ? *object : T();
    }

    T& getObjectAtIndex(int index) { return _objects[index]; }
    const T& getObjectAtIndex(int index) const { return _objects[index]; }
    const std::string& getKeyAtIndex(int index) const { return _keys[index]; }

    /// The key of the first entry that holds the object, or null.
    const std::string* getKeyForObject(const T& object) const {
        const int index = _objects.indexOf(object);
        return index < 0 ? nullptr : &_keys[index];
    }

    const Array<std::string>& getAllKeys() const { return _keys; }
    Array<T>& getAllObjects() { return _objects; }
    const Array<T>& getAllObjects() const { return _objects; }

    /// Appends, even when the key is already there.
    T& addObject(std::string_view key, T object) {
        _keys.push(std::string(key));
        return _objects.push(std::move(object));
    }

    void addObjectAtIndex(std::string_view key, T object, int index) {
        _keys.insert(index, std::string(key));
        _objects.insert(index, std::move(object));
    }

    /// Replaces the key's object in place, or appends.
    T& setObject(std::string_view key, T object) {
        T* stored = find(key);
        return stored ? *stored = std::move(object) : addObject(key, std::move(object));
    }

    void replaceObject(std::string_view key, T object) {
        if (T* stored = find(key)) *stored = std::move(object);
    }

    void replaceKey(std::string_view oldKey, std::string_view newKey) {
        if (const int index = indexOfKey(oldKey); index >= 0) setKeyAtIndex(index, newKey);
    }

    void setKeyAtIndex(int index, std::string_view key) { _keys[index] = key; }

    void removeObjectByKey(std::string_view key) { removeObjectAtIndex(indexOfKey(key)); }
    void removeObject(const T& object) { removeObjectAtIndex(_objects.indexOf(object)); }

    void removeObjectAtIndex(int index) {
        if (!_keys.hasIndex(index)) return;
        _keys.remove(index);
        _objects.remove(index);
    }

    void clear() {
        _keys.clear();
        _objects.clear();
    }

    /// The same keys and the same objects.
    Hash copy() const {
        Hash table;
        table._keys.match(_keys);
        table._objects.match(_objects);
        return table;
    }

private:
    Array<std::string> _keys;
    Array<T> _objects;
};

/// A table of shared objects that hands out clones, so that a caller may change what it gets.
template <class T>
class CloneHash : public Hash<T> {
public:
    CloneHash() = default;
    explicit CloneHash(const Hash<T>& table) : Hash<T>(table.copy()) {}

    T getObject(std::string_view key) const {
        const T* object = this->find(key);
        return object ? (*object)->clone() : T();
    }
};

} // namespace quillory
