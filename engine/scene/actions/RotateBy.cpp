/*
 * Sets the rotation from the angle read at the start plus a share of the delta, so frames do not
 * add up rounding errors.
 */
#include "engine/scene/actions/RotateBy.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float deltaAngle) {
    auto* action = new RotateBy();
    return autoreleasedIf(action, action->initWithDuration(duration, deltaAngle));
}

bool RotateBy::initWithDuration(float duration, float deltaAngle) {
    delta_ = deltaAngle;
    return ActionInterval::initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

// From 30 with a delta of 90, t = 0.5 gives 75.
void RotateBy::update(float t) {
    target_->setRotation(start_ + delta_ * t);
}

}  // namespace engine
