/*
 * Blends each colour channel from the value read at the start to the wanted one, and sets the end
 * colour itself on the last update.
 */
#include "engine/scene/actions/TintTo.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

uint8_t blend(uint8_t from, uint8_t to, float t) {
    return static_cast<uint8_t>(from + (static_cast<float>(to) - from) * t);
}

}  // namespace

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B(red, green, blue));
}

TintTo* TintTo::create(float duration, const Color3B& color) {
    auto* action = new TintTo();
    return autoreleasedIf(action, action->initWithDuration(duration, color));
}

bool TintTo::initWithDuration(float duration, const Color3B& color) {
    end_ = color;
    return ActionInterval::initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float t) {
    if (t >= 1) {
        target_->setColor(end_);
    } else {
        target_->setColor(Color3B(blend(start_.r, end_.r, t), blend(start_.g, end_.g, t), blend(start_.b, end_.b, t)));
    }
}

}  // namespace engine
