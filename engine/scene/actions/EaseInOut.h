#pragma once

#include "engine/scene/actions/ActionEase.h"

namespace engine {

// Power easing (InOut) of an inner action: the rate is the exponent.
class EaseInOut : public ActionEase {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    float getRate() const { return rate_; }

protected:
    float ease(float t) const override;

private:
    float rate_ = 1;
};

}  // namespace engine
