/*
 * Blends both scales in a straight line from those the target has when the action starts, so one
 * action can be started again from another scale.
 */
#include "engine/scene/actions/ScaleTo.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* action = new ScaleTo();
    return autoreleasedIf(action, action->initWithDuration(duration, scaleX, scaleY));
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    endX_ = scaleX;
    endY_ = scaleY;
    return ActionInterval::initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    // Sets the end scales as given, since start + (end - start) in floats can miss them by a
    // rounding error.
    if (t >= 1) {
        target_->setScale(endX_, endY_);
    } else {
        target_->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
    }
}

}  // namespace engine
