/*
 * Holds a function and calls it once per start of the action.
 */
#include "engine/scene/actions/CallFunc.h"

#include "engine/scene/Creation.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* action = new CallFunc();
    action->function_ = std::move(function);
    return autoreleasedIf(action, true);
}

void CallFunc::perform() {
    // Calling an empty std::function would throw std::bad_function_call.
    if (function_) {
        function_();
    }
}

}  // namespace engine
