#pragma once

#include "engine/scene/actions/ActionInterval.h"

// Turns the target about its vertical axis by an angle in degrees over the duration (card and avatar
// flips).
class ZQRotateYBy : public engine::ActionInterval {
public:
    static ZQRotateYBy* create(float duration, float deltaAngle);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

private:
    bool initWithAngle(float duration, float deltaAngle);

    float start_ = 0;
    float delta_ = 0;
};
