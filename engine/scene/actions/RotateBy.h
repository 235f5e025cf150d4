#pragma once

#include "engine/scene/actions/ActionInterval.h"

namespace engine {

// Turns the target by an angle in degrees (clockwise) over the duration.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaAngle);
    bool initWithDuration(float duration, float deltaAngle);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float start_ = 0;
    float delta_ = 0;
};

}  // namespace engine
