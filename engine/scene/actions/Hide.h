#pragma once

#include "engine/scene/actions/ActionInstant.h"

namespace engine {

// Makes the target invisible.
class Hide : public ActionInstant {
public:
    static Hide* create();

protected:
    void perform() override;
};

}  // namespace engine
