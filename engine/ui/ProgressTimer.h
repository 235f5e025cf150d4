#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;

// Shows part of a sprite: a radial sweep around the midpoint (clockwise unless reversed) or a bar that
// grows from the midpoint along the axes whose bar change rate is 1. The renderer draws the part.
class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    // Null for a null sprite.
    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_.get(); }
    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    // Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    void setReverseProgress(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }
    // 0..1 in each axis, clamped.
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return barChangeRate_; }

    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;

private:
    RefPtr<Sprite> sprite_;
    Type type_ = Type::RADIAL;
    float percentage_ = 0;
    bool reverse_ = false;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
};

}  // namespace engine
