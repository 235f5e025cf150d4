/*
 * Starts the inner action fast and slows it toward the end with a shifted cube.
 */
#include "engine/scene/actions/EaseCubicActionOut.h"

#include "engine/scene/Creation.h"

namespace engine {

EaseCubicActionOut* EaseCubicActionOut::create(ActionInterval* action) {
    auto* ease = new EaseCubicActionOut();
    return autoreleasedIf(ease, ease->initWithAction(action));
}

float EaseCubicActionOut::ease(float t) const {
    // t = 0.5 becomes -0.5, whose cube plus 1 is 0.875.
    t -= 1;
    return t * t * t + 1;
}

}  // namespace engine
