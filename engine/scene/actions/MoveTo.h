#pragma once

#include "engine/scene/actions/MoveBy.h"

namespace engine {

// Moves the target to a position over the duration.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool initWithDuration(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 end_;
};

}  // namespace engine
