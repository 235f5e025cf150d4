/*
 * Adds a growing share of signed deltas to the colour read at the start. Each frame is worked out
 * from that colour, so a channel held at its limit on one frame does not distort the next.
 */
#include "engine/scene/actions/TintBy.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

namespace {

uint8_t shifted(uint8_t from, int16_t delta, float t) {
    // The sum can leave the range of a byte, so it is clamped before the cast: 200 with a delta of
    // 100 at t = 0.75 is 275 and becomes 255.
    float value = from + delta * t;
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

}  // namespace

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    auto* action = new TintBy();
    return autoreleasedIf(action, action->initWithDuration(duration, deltaRed, deltaGreen, deltaBlue));
}

bool TintBy::initWithDuration(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    deltaRed_ = deltaRed;
    deltaGreen_ = deltaGreen;
    deltaBlue_ = deltaBlue;
    return ActionInterval::initWithDuration(duration);
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintBy::update(float t) {
    target_->setColor(Color3B(shifted(start_.r, deltaRed_, t), shifted(start_.g, deltaGreen_, t),
                              shifted(start_.b, deltaBlue_, t)));
}

}  // namespace engine
