#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A full-screen container positioned by its lower-left corner; its size is the visible size.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
};

}  // namespace engine
