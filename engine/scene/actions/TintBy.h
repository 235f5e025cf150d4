#pragma once

#include "engine/scene/actions/ActionInterval.h"

#include "engine/base/Types.h"

#include <cstdint>

namespace engine {

// Shifts the target's colour channels by signed amounts over the duration.
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    bool initWithDuration(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B start_;
    int16_t deltaRed_ = 0, deltaGreen_ = 0, deltaBlue_ = 0;
};

}  // namespace engine
