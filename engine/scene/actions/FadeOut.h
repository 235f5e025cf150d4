#pragma once

#include "engine/scene/actions/FadeTo.h"

namespace engine {

// Fades the target out to opacity 0.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
};

}  // namespace engine
