#pragma once

#include "engine/scene/actions/ActionInterval.h"

#include "engine/base/Types.h"

namespace engine {

// Moves the target by a fixed offset over the duration.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool initWithDuration(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 delta_;
    Vec2 start_;
};

}  // namespace engine
