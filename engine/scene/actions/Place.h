#pragma once

#include "engine/scene/actions/ActionInstant.h"

#include "engine/base/Types.h"

namespace engine {

// Puts the target at a position.
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);

protected:
    void perform() override;

private:
    Vec2 position_;
};

}  // namespace engine
