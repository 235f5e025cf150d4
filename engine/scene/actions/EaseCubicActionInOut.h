#pragma once

#include "engine/scene/actions/ActionEase.h"

namespace engine {

// Cubic easing (InOut) of an inner action.
class EaseCubicActionInOut : public ActionEase {
public:
    static EaseCubicActionInOut* create(ActionInterval* action);

protected:
    float ease(float t) const override;
};

}  // namespace engine
