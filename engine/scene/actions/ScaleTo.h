#pragma once

#include "engine/scene/actions/ActionInterval.h"

namespace engine {

// Scales the target to the given x and y scales over the duration.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float startX_ = 1, startY_ = 1;
    float endX_ = 1, endY_ = 1;
};

}  // namespace engine
