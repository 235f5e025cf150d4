/*
 * Applies the power curve to the first half and its mirror image to the second.
 */
#include "engine/scene/actions/EaseInOut.h"

#include "engine/scene/Creation.h"

#include <cmath>

namespace engine {

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    auto* ease = new EaseInOut();
    return autoreleasedIf(ease, ease->initWithAction(action, rate));
}

float EaseInOut::ease(float t) const {
    // With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    t *= 2;
    if (t < 1) {
        return 0.5f * std::pow(t, rate_);
    }
    return 1.0f - 0.5f * std::pow(2 - t, rate_);
}

}  // namespace engine
