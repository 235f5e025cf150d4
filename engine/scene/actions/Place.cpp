/*
 * Sets the target's position in one instant step, to the value copied at creation.
 */
#include "engine/scene/actions/Place.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Node.h"

namespace engine {

Place* Place::create(const Vec2& position) {
    auto* action = new Place();
    action->position_ = position;
    return autoreleasedIf(action, true);
}

void Place::perform() {
    target_->setPosition(position_);
}

}  // namespace engine
