#pragma once

#include "engine/ui/ProgressFromTo.h"

namespace engine {

// Moves a ProgressTimer's percentage from where it is to a value over the duration.
class ProgressTo : public ProgressFromTo {
public:
    static ProgressTo* create(float duration, float percentage);
    void startWithTarget(Node* target) override;
};

}  // namespace engine
