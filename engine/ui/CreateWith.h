#pragma once

#include <new>

namespace engine {

// The body of a `create(...)` factory whose initialiser is not plain init(): allocates a T, runs
// `initialise(object)` and returns the object autoreleased, or deletes it and returns null.
template <typename T, typename Initialise>
T* createWith(Initialise&& initialise) {
    T* object = new (std::nothrow) T();
    if (object && initialise(object)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

}  // namespace engine
