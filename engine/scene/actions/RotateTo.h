#pragma once

#include "engine/scene/actions/RotateBy.h"

namespace engine {

// Turns the target to an angle in degrees the short way round.
class RotateTo : public RotateBy {
public:
    static RotateTo* create(float duration, float angle);
    bool initWithDuration(float duration, float angle);
    void startWithTarget(Node* target) override;

private:
    float end_ = 0;
};

}  // namespace engine
