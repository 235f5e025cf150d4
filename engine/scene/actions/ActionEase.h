#pragma once

#include "engine/scene/actions/ActionInterval.h"

namespace engine {

// Runs an inner interval action with its progress reshaped by ease(t); ease(0) = 0 and ease(1) = 1.
class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    bool initWithAction(ActionInterval* inner);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return inner_; }

protected:
    virtual float ease(float t) const = 0;

private:
    ActionInterval* inner_ = nullptr;
};

}  // namespace engine

