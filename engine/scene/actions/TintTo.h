#pragma once

#include "engine/scene/actions/ActionInterval.h"

#include "engine/base/Types.h"

namespace engine {

// Changes the target's colour to a value over the duration.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    static TintTo* create(float duration, const Color3B& color);
    bool initWithDuration(float duration, const Color3B& color);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B start_;
    Color3B end_;
};

}  // namespace engine
