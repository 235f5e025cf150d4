#pragma once

#include "engine/scene/actions/ActionEase.h"

namespace engine {

// Cubic easing (In) of an inner action.
class EaseCubicActionIn : public ActionEase {
public:
    static EaseCubicActionIn* create(ActionInterval* action);

protected:
    float ease(float t) const override;
};

}  // namespace engine
