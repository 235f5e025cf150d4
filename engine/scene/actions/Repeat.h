#pragma once

#include "engine/scene/actions/ActionInterval.h"

namespace engine {

// Runs an action a number of times in a row.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;
    bool initWithAction(FiniteTimeAction* action, unsigned int times);

    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override;
    void update(float t) override;

private:
    FiniteTimeAction* inner_ = nullptr;
    unsigned int times_ = 0;
    unsigned int completed_ = 0;
    bool innerRunning_ = false;
};

}  // namespace engine
