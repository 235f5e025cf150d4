#pragma once

#include "engine/scene/actions/EaseRateAction.h"

namespace engine {

// Power easing (Out) of an inner action: the rate is the exponent.
class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);

protected:
    float ease(float t) const override;
};

}  // namespace engine
