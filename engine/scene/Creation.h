#pragma once

#include <new>
#include <utility>

namespace engine {

// The body of a `create(...)` factory: allocates a T, runs T::init with the same arguments and returns
// the object autoreleased, or deletes it and returns null when the initialiser fails.
template <typename T, typename... Args>
T* createInitialised(Args&&... args) {
    T* object = new (std::nothrow) T();
    if (object && object->init(std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

// For factories whose initialiser has another name:
//     auto* action = new MoveBy();
//     return autoreleasedIf(action, action->initWithDuration(duration, delta));
template <typename T>
T* autoreleasedIf(T* object, bool initialised) {
    if (initialised) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

}  // namespace engine
