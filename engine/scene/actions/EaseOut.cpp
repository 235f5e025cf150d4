#include "engine/scene/actions/EaseOut.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    auto* ease = new EaseOut();
    ease->rate_ = rate;
    return autoreleasedIf(ease, ease->initWithAction(action));
}

float EaseOut::ease(float t) const {
    return std::pow(t, 1 / rate_);
}

}  // namespace engine
