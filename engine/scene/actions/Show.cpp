/*
 * Calls setVisible(true) on the target when performed; creation has no init that could fail.
 */
#include "engine/scene/actions/Show.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Node.h"

namespace engine {

Show* Show::create() {
    return autoreleasedIf(new Show(), true);
}

void Show::perform() {
    target_->setVisible(true);
}

}  // namespace engine
