/*
 * Starts the inner action slowly and speeds it up by cubing the progress.
 */
#include "engine/scene/actions/EaseCubicActionIn.h"

#include "engine/scene/Creation.h"

namespace engine {

EaseCubicActionIn* EaseCubicActionIn::create(ActionInterval* action) {
    auto* ease = new EaseCubicActionIn();
    return autoreleasedIf(ease, ease->initWithAction(action));
}

float EaseCubicActionIn::ease(float t) const {
    // t = 0.5 gives 0.125.
    return t * t * t;
}

}  // namespace engine
