/*
 * Joins a cubic speed-up and its mirrored slow-down at the midpoint.
 */
#include "engine/scene/actions/EaseCubicActionInOut.h"

#include "engine/scene/Creation.h"

namespace engine {

EaseCubicActionInOut* EaseCubicActionInOut::create(ActionInterval* action) {
    auto* ease = new EaseCubicActionInOut();
    return autoreleasedIf(ease, ease->initWithAction(action));
}

float EaseCubicActionInOut::ease(float t) const {
    if (t < 0.5f) {
        return 4 * t * t * t;
    }
    // Falls from 1 at t = 0.5 to 0 at t = 1, so both halves meet at 0.5; t = 0.75 gives 0.9375.
    float rest = -2 * t + 2;
    return 1 - rest * rest * rest / 2;
}

}  // namespace engine
