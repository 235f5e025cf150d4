/*
 * Gives actions their target bookkeeping and defaults: a plain action does nothing when stepped
 * and reports itself done.
 */
#include "engine/scene/Action.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

void Action::stop() {
    target_ = nullptr;
}

bool Action::isDone() const {
    return true;
}

void Action::step(float /*dt*/) {}

void Action::update(float /*t*/) {}

}  // namespace engine
