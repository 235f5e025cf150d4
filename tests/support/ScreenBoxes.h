#pragma once

#include "engine/base/Types.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}  // namespace engine

namespace testsupport {

// What a node covers on the screen, its scale included.
struct NodeBox {
    float left, bottom, right, top;
    std::string what;

    static NodeBox of(engine::Node* node, const std::string& what = "");
    engine::Vec2 centre() const { return engine::Vec2((left + right) / 2, (bottom + top) / 2); }
    float width() const { return right - left; }
    // Edges that only touch do not overlap.
    bool overlaps(const NodeBox& other) const;
    bool isWithin(const engine::Size& screen) const;
};

// Every box lies on the screen and no two overlap.
void expectApartAndOnScreen(const std::vector<NodeBox>& boxes, const engine::Size& screen);

}  // namespace testsupport
