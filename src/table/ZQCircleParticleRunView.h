#pragma once

#include "kit/YWNode.h"

namespace engine {
class Action;
}

// Two emitters circling the middle of a square once a second.
class ZQCircleParticleRunView : public YWNode {
public:
    static ZQCircleParticleRunView* create(const engine::Size& size);

    void runAnimation();
    void stopAndHideAnimation();
    YWNode* getRotor() const { return rotor_; }
    bool getIsRunning() const { return action_ != nullptr; }

private:
    bool initWithSize(const engine::Size& size);

    YWNode* rotor_ = nullptr;
    engine::Action* action_ = nullptr;
};
