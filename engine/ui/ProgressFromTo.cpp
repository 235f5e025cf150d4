/*
 * Interpolates linearly between two percentages and hands each result to the target ProgressTimer,
 * which clamps it to 0..100.
 */
#include "engine/ui/ProgressFromTo.h"

#include "engine/ui/CreateWith.h"
#include "engine/ui/ProgressTimer.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    return createWith<ProgressFromTo>(
        [&](ProgressFromTo* action) { return action->initWithDuration(duration, fromPercentage, toPercentage); });
}

bool ProgressFromTo::initWithDuration(float duration, float fromPercentage, float toPercentage) {
    if (!ActionInterval::initWithDuration(duration)) return false;
    from_ = fromPercentage;
    to_ = toPercentage;
    return true;
}

void ProgressFromTo::update(float t) {
    // From 20 to 80, t = 0.25 gives 20 + 60 * 0.25 = 35.
    if (auto* timer = dynamic_cast<ProgressTimer*>(target_)) timer->setPercentage(from_ + (to_ - from_) * t);
}

}  // namespace engine
