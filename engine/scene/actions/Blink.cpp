/*
 * Derives visibility from progress on each update; stop() puts back what was saved at the start.
 */
#include "engine/scene/actions/Blink.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

Blink* Blink::create(float duration, int blinks) {
    auto* action = new Blink();
    return autoreleasedIf(action, action->initWithDuration(duration, blinks));
}

bool Blink::initWithDuration(float duration, int blinks) {
    // At least one blink, so that update() does not divide by zero.
    blinks_ = std::max(1, blinks);
    return ActionInterval::initWithDuration(duration);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::stop() {
    if (target_) {
        target_->setVisible(originalVisible_);
    }
    ActionInterval::stop();
}

// Each blink is an off half followed by an on half.
void Blink::update(float t) {
    if (!target_ || isDone()) {
        return;
    }
    // With 2 blinks a slice is 0.5: t = 0.6 leaves 0.1, below 0.25, so hidden; t = 0.8 leaves 0.3,
    // so shown.
    float slice = 1.0f / static_cast<float>(blinks_);
    float within = std::fmod(t, slice);
    target_->setVisible(within >= slice / 2);
}

}  // namespace engine
