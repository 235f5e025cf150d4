/*
 * Raises progress to the power of the rate; with a rate above 1 the inner action starts slowly.
 */
#include "engine/scene/actions/EaseIn.h"

#include "engine/scene/Creation.h"

#include <cmath>

namespace engine {

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    auto* ease = new EaseIn();
    return autoreleasedIf(ease, ease->initWithAction(action, rate));
}

float EaseIn::ease(float t) const {
    // Rate 2 turns 0.5 into 0.25.
    return std::pow(t, rate_);
}

}  // namespace engine
