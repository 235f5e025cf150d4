#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of a screen: a full-screen node positioned by its lower-left corner, run by the director.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

}  // namespace engine
