/*
 * Wraps a Vector of Ref pointers in an object that is itself a Ref, so that a list can be stored
 * wherever an object is expected, even inside another Array. The methods forward to the Vector,
 * which therefore decides how the edge cases behave.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"

#include <cstddef>

namespace engine {

// A reference-counted ordered list of objects (retained), as the message bridge builds from JSON arrays.
class Array : public Ref {
public:
    // The caller does not own the result and must retain it to keep it past the pool's next drain.
    static Array* create();

    void addObject(Ref* object) { objects_.pushBack(object); }
    void insertObject(Ref* object, std::size_t index) { objects_.insert(index, object); }
    // Null when out of range.
    Ref* objectAtIndex(std::size_t index) const { return objects_.at(index); }
    Ref* getLastObject() const { return objects_.back(); }
    std::size_t count() const { return objects_.size(); }
    bool containsObject(const Ref* object) const { return objects_.contains(object); }
    long indexOfObject(const Ref* object) const { return objects_.getIndex(object); }
    void removeObjectAtIndex(std::size_t index) { objects_.erase(index); }
    void removeObject(Ref* object) { objects_.eraseObject(object); }
    void removeAllObjects() { objects_.clear(); }

    Vector<Ref*>::const_iterator begin() const { return objects_.begin(); }
    Vector<Ref*>::const_iterator end() const { return objects_.end(); }

private:
    Array() = default;
    Vector<Ref*> objects_;
};

}  // namespace engine
