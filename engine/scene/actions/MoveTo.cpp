/*
 * Reuses MoveBy by turning the destination into an offset once the start position is known.
 */
#include "engine/scene/actions/MoveTo.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* action = new MoveTo();
    return autoreleasedIf(action, action->initWithDuration(duration, position));
}

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
    end_ = position;
    // The zero offset only holds the place until startWithTarget().
    return MoveBy::initWithDuration(duration, Vec2::ZERO);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Needs the start_ that the base call has just read.
    delta_ = end_ - start_;
}

void MoveTo::update(float t) {
    // Adding the offset back could miss end_ by rounding.
    target_->setPosition(t >= 1 ? end_ : start_ + delta_ * t);
}

}  // namespace engine
