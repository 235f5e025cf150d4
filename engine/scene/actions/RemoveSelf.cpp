/*
 * Takes the target out of its parent in one instant step, passing on the cleanup flag given at
 * creation.
 */
#include "engine/scene/actions/RemoveSelf.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* action = new RemoveSelf();
    action->cleanup_ = cleanup;
    return autoreleasedIf(action, true);
}

void RemoveSelf::perform() {
    target_->removeFromParentAndCleanup(cleanup_);
}

}  // namespace engine
