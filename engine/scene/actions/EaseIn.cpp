#include "engine/scene/actions/EaseIn.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    auto* ease = new EaseIn();
    ease->rate_ = rate;
    return autoreleasedIf(ease, ease->initWithAction(action));
}

float EaseIn::ease(float t) const {
    return std::pow(t, rate_);
}

}  // namespace engine
