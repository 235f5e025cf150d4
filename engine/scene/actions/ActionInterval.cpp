/*
 * Adds up stepped time and turns it into the progress passed to update().
 */
#include "engine/scene/actions/ActionInterval.h"

#include "engine/scene/FrameTime.h"

#include <algorithm>

namespace engine {

bool ActionInterval::initWithDuration(float duration) {
    // A negative duration becomes 0.
    duration_ = std::max(0.0f, duration);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
}

bool ActionInterval::isDone() const {
    return hasReached(elapsed_, duration_);
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    // 0.5 s of a 2 s duration gives 0.25; once done it is exactly 1, whatever the overshoot.
    float t = isDone() ? 1.0f : static_cast<float>(elapsed_ / duration_);
    update(t);
}

}  // namespace engine
