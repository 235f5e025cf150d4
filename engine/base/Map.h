/*
 * Maps keys to raw pointers in an unordered_map and holds one reference for each entry. Insertion
 * and copying retain, removal and destruction release, and moves hand the references over without
 * touching the counts. Releasing can run a destructor that reaches back into the map, so entries
 * are changed first and released afterwards.
 */
#pragma once

#include "engine/base/Ref.h"

#include <cstddef>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

// A keyed container of reference-counted objects: it retains what it holds and releases what it
// lets go. V is a pointer to a Ref subclass, e.g. Map<std::string, Texture2D*>.
template <typename K, typename V>
class Map {
    static_assert(std::is_pointer<V>::value, "Map holds pointers to Ref objects");
    static_assert(std::is_convertible<V, const Ref*>::value, "Map holds pointers to Ref objects");

public:
    using iterator = typename std::unordered_map<K, V>::iterator;
    using const_iterator = typename std::unordered_map<K, V>::const_iterator;

    Map() = default;
    Map(const Map& other) : data_(other.data_) { retainAll(); }
    // The references move with the entries. The clear() makes sure that the source no longer lists
    // objects it would otherwise release a second time.
    Map(Map&& other) noexcept : data_(std::move(other.data_)) { other.data_.clear(); }
    ~Map() { clear(); }

    Map& operator=(const Map& other) {
        if (this != &other) {
            // The copy retains the new objects before its destructor releases the old ones, so an
            // object present in both maps never drops to zero.
            Map copy(other);
            data_.swap(copy.data_);
        }
        return *this;
    }
    Map& operator=(Map&& other) noexcept {
        if (this != &other) {
            clear();
            data_.swap(other.data_);
        }
        return *this;
    }

    iterator begin() { return data_.begin(); }
    iterator end() { return data_.end(); }
    const_iterator begin() const { return data_.begin(); }
    const_iterator end() const { return data_.end(); }
    const_iterator cbegin() const { return data_.cbegin(); }
    const_iterator cend() const { return data_.cend(); }

    std::size_t size() const { return data_.size(); }
    bool empty() const { return data_.empty(); }

    // The order is that of the hash table, not of insertion.
    std::vector<K> keys() const {
        std::vector<K> result;
        result.reserve(data_.size());
        for (const auto& entry : data_) result.push_back(entry.first);
        return result;
    }
    // Scans the whole map, since one object may be held under several keys.
    std::vector<K> keys(const std::remove_pointer_t<V>* object) const {
        std::vector<K> result;
        for (const auto& entry : data_) {
            if (entry.second == object) result.push_back(entry.first);
        }
        return result;
    }

    // Null when absent.
    V at(const K& key) const {
        auto it = data_.find(key);
        return it == data_.end() ? nullptr : it->second;
    }
    iterator find(const K& key) { return data_.find(key); }
    const_iterator find(const K& key) const { return data_.find(key); }
    bool contains(const K& key) const { return data_.find(key) != data_.end(); }

    // Replaces (and releases) an object already held under the key.
    void insert(const K& key, V object) {
        if (!object) return;
        // Retaining first matters when the same object is set again under its key: a count of 1
        // goes to 2 and back to 1. Releasing first would destroy it.
        object->retain();
        auto it = data_.find(key);
        if (it == data_.end()) {
            data_.emplace(key, object);
            return;
        }
        V old = it->second;
        it->second = object;
        old->release();
    }

    // The position must refer to an entry, not to end().
    iterator erase(const_iterator position) {
        V object = position->second;
        iterator next = data_.erase(position);
        object->release();
        return next;
    }
    std::size_t erase(const K& key) {
        auto it = data_.find(key);
        if (it == data_.end()) return 0;
        erase(const_iterator(it));
        return 1;
    }

    void clear() {
        // The entries are swapped out first, so a destructor run by release() finds an empty map
        // instead of one being iterated.
        std::unordered_map<K, V> old;
        old.swap(data_);
        for (auto& entry : old) entry.second->release();
    }

private:
    void retainAll() {
        for (auto& entry : data_) entry.second->retain();
    }

    std::unordered_map<K, V> data_;
};

}  // namespace engine
