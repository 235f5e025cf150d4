#pragma once

#include "engine/scene/FiniteTimeAction.h"

namespace engine {

// An action spread over its duration. Subclasses override startWithTarget (read the target's start
// state, calling this one first) and update(t). An action of duration d is done in the first frame
// in which its stepped time reaches d, and that frame calls update(1.0) exactly.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);

    void startWithTarget(Node* target) override;
    bool isDone() const override;
    void step(float dt) override;

    float getElapsed() const { return static_cast<float>(elapsed_); }

private:
    double elapsed_ = 0;
};

}  // namespace engine

