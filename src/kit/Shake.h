#pragma once

#include "engine/base/Types.h"
#include "engine/scene/actions/ActionInterval.h"

// Shakes its target for a duration: every fourth step the target jumps to a random offset of up to
// `strength` on each axis from where it stood when the action started; stopping puts it back there.
class Shake : public engine::ActionInterval {
public:
    static Shake* actionWithDuration(float duration, float strength);
    static Shake* create(float duration, float strength) { return actionWithDuration(duration, strength); }
    bool initWithDuration(float duration, float strengthX, float strengthY);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    float strengthX_ = 0;
    float strengthY_ = 0;
    engine::Vec2 startPosition_;
    unsigned stepCount_ = 0;
};
