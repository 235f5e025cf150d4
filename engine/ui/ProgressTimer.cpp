/*
 * Keeps the settings of a partly shown sprite within range and passes colour and opacity on to
 * that sprite itself, since it is held by reference and not added as a child.
 */
#include "engine/ui/ProgressTimer.h"

#include <algorithm>

#include "engine/ui/CreateWith.h"
#include "engine/ui/Sprite.h"

namespace engine {

namespace {

// Limits each axis on its own: (1.5, -0.2) becomes (1, 0).
Vec2 clampUnit(const Vec2& v) { return Vec2(std::clamp(v.x, 0.f, 1.f), std::clamp(v.y, 0.f, 1.f)); }

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return createWith<ProgressTimer>([sprite](ProgressTimer* timer) { return timer->initWithSprite(sprite); });
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!sprite || !init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_.reset(sprite);
    // The size is copied at this moment; resizing the sprite later does not resize the timer.
    setContentSize(sprite ? sprite->getContentSize() : Size::ZERO);
}

void ProgressTimer::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.f, 100.f); }

void ProgressTimer::setMidpoint(const Vec2& midpoint) { midpoint_ = clampUnit(midpoint); }

void ProgressTimer::setBarChangeRate(const Vec2& rate) { barChangeRate_ = clampUnit(rate); }

void ProgressTimer::setColor(const Color3B& color) {
    Node::setColor(color);
    if (sprite_) sprite_->setColor(color);
}

void ProgressTimer::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    if (sprite_) sprite_->setOpacity(opacity);
}

}  // namespace engine
