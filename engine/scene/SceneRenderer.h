#pragma once

#include "engine/base/Types.h"
#include "engine/scene/AffineTransform.h"

namespace engine {

class Node;

// Receives the visible scene back to front when attached to the director (snapshot writers).
class SceneRenderer {
public:
    virtual ~SceneRenderer() = default;
    virtual void beginFrame(const Size& /*winSize*/) {}
    virtual void drawNode(Node& node, const AffineTransform& nodeToWorld) = 0;
    virtual void endFrame() {}
};

}  // namespace engine
