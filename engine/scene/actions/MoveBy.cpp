/*
 * Computes each position from the start position, so rounding does not pile up over the frames.
 */
#include "engine/scene/actions/MoveBy.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* action = new MoveBy();
    return autoreleasedIf(action, action->initWithDuration(duration, delta));
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
    delta_ = delta;
    return ActionInterval::initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at each start, so running the action again moves on from where the target then stands.
    start_ = target->getPosition();
}

void MoveBy::update(float t) {
    target_->setPosition(t >= 1 ? start_ + delta_ : start_ + delta_ * t);
}

}  // namespace engine
