#pragma once

#include "engine/scene/FiniteTimeAction.h"

namespace engine {

// An action that takes no time: it does its work in its first step (or when a sequence reaches it).
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return done_; }
    void step(float dt) override;
    void update(float t) override;

protected:
    // The action's one effect on the target.
    virtual void perform() = 0;

private:
    bool done_ = false;
};

}  // namespace engine

