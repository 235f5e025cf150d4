/*
 * Lets time pass without touching the target.
 */
#include "engine/scene/actions/DelayTime.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Node.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
    auto* action = new DelayTime();
    return autoreleasedIf(action, action->initWithDuration(duration));
}

// Empty because the wait comes from the base class's elapsed time, not from progress.
void DelayTime::update(float /*t*/) {}

}  // namespace engine
