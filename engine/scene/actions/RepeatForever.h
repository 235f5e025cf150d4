#pragma once

#include "engine/scene/actions/ActionInterval.h"

namespace engine {

// Runs an interval action again and again until stopped; time left over at the end of one round
// counts towards the next.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;
    bool initWithAction(ActionInterval* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    void step(float dt) override;
    ActionInterval* getInnerAction() const { return inner_; }

private:
    ActionInterval* inner_ = nullptr;
};

}  // namespace engine
