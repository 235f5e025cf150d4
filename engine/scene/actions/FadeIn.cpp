/*
 * A FadeTo ending at 255; it starts from the target's current opacity, not from 0.
 */
#include "engine/scene/actions/FadeIn.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Node.h"

namespace engine {

FadeIn* FadeIn::create(float duration) {
    auto* action = new FadeIn();
    return autoreleasedIf(action, action->initWithDuration(duration, 255));
}

}  // namespace engine
