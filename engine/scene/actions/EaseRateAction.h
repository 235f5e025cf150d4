#pragma once

#include "engine/scene/actions/ActionEase.h"

namespace engine {

// An easing shaped by a rate (the exponent of the power curves).
class EaseRateAction : public ActionEase {
public:
    bool initWithAction(ActionInterval* inner, float rate);
    float getRate() const { return rate_; }

protected:
    float rate_ = 1;
};

}  // namespace engine
