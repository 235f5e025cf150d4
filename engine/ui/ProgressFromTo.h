#pragma once

#include "engine/scene/actions/ActionInterval.h"

namespace engine {

// Moves a ProgressTimer's percentage from one value to another over the duration; on other targets
// it does nothing.
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    bool initWithDuration(float duration, float fromPercentage, float toPercentage);
    void update(float t) override;

protected:
    float from_ = 0;
    float to_ = 100;
};

}  // namespace engine
