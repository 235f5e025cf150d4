#pragma once

#include "engine/scene/actions/ActionEase.h"

namespace engine {

// Cubic easing (Out) of an inner action.
class EaseCubicActionOut : public ActionEase {
public:
    static EaseCubicActionOut* create(ActionInterval* action);

protected:
    float ease(float t) const override;
};

}  // namespace engine
