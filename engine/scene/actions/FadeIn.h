#pragma once

#include "engine/scene/actions/FadeTo.h"

namespace engine {

// Fades the target in to full opacity.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
};

}  // namespace engine
