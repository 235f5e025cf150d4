#pragma once

#include "engine/scene/actions/ActionInterval.h"

namespace engine {

// Toggles the target's visibility `blinks` times over the duration; when done or stopped the target
// gets back the visibility it had when the blinking started.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int blinks);
    bool initWithDuration(float duration, int blinks);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    int blinks_ = 1;
    bool originalVisible_ = true;
};

}  // namespace engine
