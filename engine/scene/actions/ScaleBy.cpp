/*
 * Turns factors into end scales at the start and lets ScaleTo::update do the rest.
 */
#include "engine/scene/actions/ScaleBy.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Node.h"

namespace engine {

ScaleBy* ScaleBy::create(float duration, float factor) {
    return create(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    auto* action = new ScaleBy();
    action->factorX_ = factorX;
    action->factorY_ = factorY;
    return autoreleasedIf(action, action->initWithDuration(duration, factorX, factorY));
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Replaces the bare factors that init stored as end scales: a start of 2 and a factor of 1.5
    // end at 3.
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

}  // namespace engine
