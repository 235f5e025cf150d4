#pragma once

#include "engine/scene/actions/EaseRateAction.h"

namespace engine {

// Power easing (InOut) of an inner action: the rate is the exponent.
class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);

protected:
    float ease(float t) const override;
};

}  // namespace engine
