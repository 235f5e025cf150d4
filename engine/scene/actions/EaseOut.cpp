/*
 * Uses the inverse of EaseIn's curve, so rates above 1 start the inner action fast.
 */
#include "engine/scene/actions/EaseOut.h"

#include "engine/scene/Creation.h"

#include <cmath>

namespace engine {

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    auto* ease = new EaseOut();
    return autoreleasedIf(ease, ease->initWithAction(action, rate));
}

float EaseOut::ease(float t) const {
    // Rate 2 is a square root: 0.25 gives 0.5.
    return std::pow(t, 1 / rate_);
}

}  // namespace engine
