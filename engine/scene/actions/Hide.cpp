/*
 * Hides the target in one instant step; nothing here makes it visible again.
 */
#include "engine/scene/actions/Hide.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Node.h"

namespace engine {

Hide* Hide::create() {
    return autoreleasedIf(new Hide(), true);
}

void Hide::perform() {
    target_->setVisible(false);
}

}  // namespace engine
