/*
 * Adds a fixed change to the target's vertical-axis angle over the action's duration.
 */
#include "table/ZQRotateYBy.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Node.h"

ZQRotateYBy* ZQRotateYBy::create(float duration, float deltaAngle) {
    auto* action = new ZQRotateYBy();
    return engine::autoreleasedIf(action, action->initWithAngle(duration, deltaAngle));
}

bool ZQRotateYBy::initWithAngle(float duration, float deltaAngle) {
    delta_ = deltaAngle;
    return initWithDuration(duration);
}

void ZQRotateYBy::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at the start, not at creation; from 30 with a delta of 180, t = 0.5 sets 120.
    start_ = target->getRotationY();
}

void ZQRotateYBy::update(float t) {
    target_->setRotationY(start_ + delta_ * t);
}
