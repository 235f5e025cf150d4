/*
 * Runs ProgressFromTo with a start value taken from the timer when the action starts, not when it
 * is created.
 */
#include "engine/ui/ProgressTo.h"

#include "engine/ui/CreateWith.h"
#include "engine/ui/ProgressTimer.h"

namespace engine {

ProgressTo* ProgressTo::create(float duration, float percentage) {
    return createWith<ProgressTo>(
        [&](ProgressTo* action) { return action->initWithDuration(duration, 0, percentage); });
}

void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    // Replaces the 0 passed by create().
    if (auto* timer = dynamic_cast<ProgressTimer*>(target)) from_ = timer->getPercentage();
}

}  // namespace engine
