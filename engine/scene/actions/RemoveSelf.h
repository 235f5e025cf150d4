#pragma once

#include "engine/scene/actions/ActionInstant.h"

namespace engine {

// Removes the target from its parent, by default with cleanup.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);

protected:
    void perform() override;

private:
    bool cleanup_ = true;
};

}  // namespace engine
