#pragma once

#include "kit/YWNode.h"

namespace engine {
class Action;
}

// Two emitters running clockwise round a rectangle from its top-left corner.
class ZQRectParticleRunView : public YWNode {
public:
    static ZQRectParticleRunView* create(const engine::Size& size);

    // Screen points per second, read at each runAnimation.
    virtual float getSpeed() const { return speed_; }
    virtual void setSpeed(float speed) { speed_ = speed; }

    void runAnimation();
    void stopAndHideAnimation();
    YWNode* getRunner() const { return runner_; }
    bool getIsRunning() const { return action_ != nullptr; }

private:
    bool initWithSize(const engine::Size& size);

    float speed_ = 0;
    YWNode* runner_ = nullptr;
    engine::Action* action_ = nullptr;
};
