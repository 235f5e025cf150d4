#pragma once

#include "engine/base/Types.h"

#include <string>

namespace engine {
class Node;
}  // namespace engine

namespace zqhost {

// Finds what a scenario's "tap" step names on screen: a shown node (it and its ancestors visible)
// whose name, or whose shown text, is the given one. The one drawn last (on top) wins.
class NodeFinder {
public:
    static engine::Node* findShown(engine::Node* root, const std::string& nameOrText);
    // The centre of the node's content in screen points.
    static engine::Vec2 screenCentreOf(const engine::Node& node);
};

}  // namespace zqhost
