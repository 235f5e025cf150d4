/*
 * Funnels step() and update() into one perform() per start.
 */
#include "engine/scene/actions/ActionInstant.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float /*dt*/) {
    update(1);
}

void ActionInstant::update(float /*t*/) {
    if (!done_) {
        // Set before perform(), so an update() made from inside it does not repeat the effect.
        done_ = true;
        perform();
    }
}

}  // namespace engine
