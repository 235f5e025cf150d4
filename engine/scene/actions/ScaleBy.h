#pragma once

#include "engine/scene/actions/ScaleTo.h"

namespace engine {

// Multiplies the target's scales by the given factors over the duration.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;

private:
    float factorX_ = 1, factorY_ = 1;
};

}  // namespace engine
