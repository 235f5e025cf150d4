#pragma once

#include "engine/scene/Action.h"

namespace engine {

// An action with a known duration in seconds; only these can go into sequences, spawns and repeats.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }

protected:
    float duration_ = 0;
};

}  // namespace engine
