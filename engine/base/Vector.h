/*
 * Keeps a std::vector of raw pointers in step with the reference counts of the objects: an entry
 * stands for one retain(), taken when it goes in and given back with release() when it leaves.
 * Copies retain again, while moves, swap() and reverse() pass pointers around without touching the
 * counts. Code that removes or replaces an entry updates the array first and releases last,
 * because a release may destroy the object and its destructor may look at this vector.
 */
#pragma once

#include "engine/base/Ref.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <vector>

namespace engine {

// An ordered container of reference-counted objects: it retains what it holds and releases what it
// lets go. T is a pointer to a Ref subclass, e.g. Vector<Node*>. Null entries are not accepted.
template <typename T>
class Vector {
    static_assert(std::is_pointer<T>::value, "Vector holds pointers to Ref objects");
    // Inheritance from Ref is known only for a complete class, so a forward declaration of the
    // element type is not enough where the vector is instantiated.
    static_assert(std::is_convertible<T, const Ref*>::value, "Vector holds pointers to Ref objects");

public:
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;
    using reverse_iterator = typename std::vector<T>::reverse_iterator;
    using const_reverse_iterator = typename std::vector<T>::const_reverse_iterator;

    Vector() = default;
    // Reserves room but adds nothing: Vector<Node*> v(8) still has size() 0.
    explicit Vector(std::size_t capacity) { data_.reserve(capacity); }
    Vector(std::initializer_list<T> objects) {
        for (T object : objects) pushBack(object);
    }
    Vector(const Vector& other) : data_(other.data_) { retainAll(); }
    Vector(Vector&& other) noexcept : data_(std::move(other.data_)) { other.data_.clear(); }
    ~Vector() { clear(); }

    Vector& operator=(const Vector& other) {
        if (this != &other) {
            // The copy retains the new objects before its destructor releases the old ones, so an
            // object held by both vectors does not drop to zero in between.
            Vector copy(other);
            swap(copy);
        }
        return *this;
    }
    Vector& operator=(Vector&& other) noexcept {
        if (this != &other) {
            clear();
            data_.swap(other.data_);
        }
        return *this;
    }

    // Storing through a mutable iterator bypasses retain() and release(); replace() is the way to
    // change an entry.
    iterator begin() { return data_.begin(); }
    iterator end() { return data_.end(); }
    const_iterator begin() const { return data_.begin(); }
    const_iterator end() const { return data_.end(); }
    const_iterator cbegin() const { return data_.cbegin(); }
    const_iterator cend() const { return data_.cend(); }
    reverse_iterator rbegin() { return data_.rbegin(); }
    reverse_iterator rend() { return data_.rend(); }
    const_reverse_iterator rbegin() const { return data_.rbegin(); }
    const_reverse_iterator rend() const { return data_.rend(); }

    std::size_t size() const { return data_.size(); }
    bool empty() const { return data_.empty(); }
    std::size_t capacity() const { return data_.capacity(); }
    void reserve(std::size_t n) { data_.reserve(n); }

    // Out-of-range indexes give null.
    T at(std::size_t index) const { return index < data_.size() ? data_[index] : nullptr; }
    T front() const { return data_.empty() ? nullptr : data_.front(); }
    T back() const { return data_.empty() ? nullptr : data_.back(); }

    // -1 when absent.
    long getIndex(const std::remove_pointer_t<T>* object) const {
        // Compares addresses, so two distinct objects with equal contents do not match.
        auto it = std::find(data_.begin(), data_.end(), object);
        return it == data_.end() ? -1 : static_cast<long>(it - data_.begin());
    }
    bool contains(const std::remove_pointer_t<T>* object) const { return getIndex(object) >= 0; }

    void pushBack(T object) {
        if (!object) return;
        object->retain();
        data_.push_back(object);
    }
    void pushBack(const Vector& other) {
        for (T object : other) pushBack(object);
    }
    // An index past the end appends.
    void insert(std::size_t index, T object) {
        if (!object) return;
        object->retain();
        // With three entries and index 10, min() gives 3, the end position.
        data_.insert(data_.begin() + static_cast<std::ptrdiff_t>(std::min(index, data_.size())), object);
    }
    void popBack() {
        if (data_.empty()) return;
        T last = data_.back();
        data_.pop_back();
        last->release();
    }

    iterator erase(iterator position) {
        // The position must refer to an entry, not to end().
        T object = *position;
        iterator next = data_.erase(position);
        object->release();
        return next;
    }
    iterator erase(std::size_t index) {
        if (index >= data_.size()) return data_.end();
        return erase(data_.begin() + static_cast<std::ptrdiff_t>(index));
    }
    // Removes the first occurrence, or every occurrence with removeAll.
    void eraseObject(T object, bool removeAll = false) {
        // Erasing a from [a, b, a] leaves [b, a], or [b] with removeAll. After a match the
        // iterator comes from erase(), which already points at the next entry.
        for (auto it = data_.begin(); it != data_.end();) {
            if (*it == object) {
                it = erase(it);
                if (!removeAll) return;
            } else {
                ++it;
            }
        }
    }

    void replace(std::size_t index, T object) {
        if (index >= data_.size() || !object) return;
        // Retaining first matters when the new object is the one already stored at index:
        // releasing first could destroy it.
        object->retain();
        T old = data_[index];
        data_[index] = object;
        old->release();
    }
    void swap(Vector& other) noexcept { data_.swap(other.data_); }
    void reverse() { std::reverse(data_.begin(), data_.end()); }

    // Releases on a detached copy, so a destructor that touches this vector sees it already empty.
    void clear() {
        std::vector<T> old;
        old.swap(data_);
        for (T object : old) object->release();
    }

    bool operator==(const Vector& other) const { return data_ == other.data_; }

private:
    void retainAll() {
        for (T object : data_) object->retain();
    }

    std::vector<T> data_;
};

}  // namespace engine
