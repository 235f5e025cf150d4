/*
 * Interpolates linearly from the opacity read at the start to the end value.
 */
#include "engine/scene/actions/FadeTo.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* action = new FadeTo();
    return autoreleasedIf(action, action->initWithDuration(duration, opacity));
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    end_ = opacity;
    return ActionInterval::initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    // Worked out in float, as the difference can be negative: 200 to 100 at t = 0.25 gives 175.
    float opacity = start_ + (static_cast<float>(end_) - start_) * t;
    // The cast drops the fraction, so the end value is set directly.
    target_->setOpacity(t >= 1 ? end_ : static_cast<uint8_t>(opacity));
}

}  // namespace engine
