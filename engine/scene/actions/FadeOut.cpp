/*
 * A FadeTo ending at 0, from whatever opacity the target has when it starts.
 */
#include "engine/scene/actions/FadeOut.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Node.h"

namespace engine {

FadeOut* FadeOut::create(float duration) {
    auto* action = new FadeOut();
    return autoreleasedIf(action, action->initWithDuration(duration, 0));
}

}  // namespace engine
