/*
 * An instant action whose effect is a stored function, called through perform().
 */
#pragma once

#include "engine/scene/actions/ActionInstant.h"

#include <functional>

namespace engine {

// Calls a function.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);

protected:
    void perform() override;

private:
    // May be empty; perform() then does nothing.
    std::function<void()> function_;
};

}  // namespace engine
