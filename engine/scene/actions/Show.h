#pragma once

#include "engine/scene/actions/ActionInstant.h"

namespace engine {

// Makes the target visible.
class Show : public ActionInstant {
public:
    static Show* create();

protected:
    void perform() override;
};

}  // namespace engine
