#pragma once

#include "engine/scene/actions/EaseRateAction.h"

namespace engine {

// Power easing (In) of an inner action: the rate is the exponent.
class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);

protected:
    float ease(float t) const override;
};

}  // namespace engine
