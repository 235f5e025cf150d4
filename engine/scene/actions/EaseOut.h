#pragma once

#include "engine/scene/actions/ActionEase.h"

namespace engine {

// Power easing (Out) of an inner action: the rate is the exponent.
class EaseOut : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    float getRate() const { return rate_; }

protected:
    float ease(float t) const override;

private:
    float rate_ = 1;
};

}  // namespace engine
