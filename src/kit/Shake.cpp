/*
 * Jolts a node around the position saved at the start and puts it back on stop. Jumps are counted
 * in update calls, not in time, so their rate follows the frame rate.
 */
#include "kit/Shake.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Node.h"

#include <cstdlib>
#include <new>

namespace {

// Uniform in [-range, +range), from the process's seeded generator (a look, not a secret).
float randomOffset(float range) {
    // The divisor is one above RAND_MAX, so unit stays below 1. With range 10, a unit of 0.75
    // gives 5.
    double unit = static_cast<double>(std::rand()) / (static_cast<double>(RAND_MAX) + 1.0);
    return static_cast<float>(-range + 2.0 * range * unit);
}

}  // namespace

Shake* Shake::actionWithDuration(float duration, float strength) {
    auto* action = new (std::nothrow) Shake();
    return engine::autoreleasedIf(action, action && action->initWithDuration(duration, strength, strength));
}

bool Shake::initWithDuration(float duration, float strengthX, float strengthY) {
    strengthX_ = strengthX;
    strengthY_ = strengthY;
    return engine::ActionInterval::initWithDuration(duration);
}

void Shake::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
    startPosition_ = target->getPosition();
    stepCount_ = 0;
}

void Shake::update(float) {
    if (stepCount_++ % 4 != 0 || !target_) {
        return;
    }
    // Offsets start from the saved position, so jumps do not add up to a drift.
    target_->setPosition(startPosition_ + engine::Vec2(randomOffset(strengthX_), randomOffset(strengthY_)));
}

void Shake::stop() {
    // Restored first, while target_ is still set.
    if (target_) {
        target_->setPosition(startPosition_);
    }
    engine::ActionInterval::stop();
}
