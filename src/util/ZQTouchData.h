#pragma once

#include "engine/base/Types.h"

namespace engine {
class Node;
}

// What a touch listener remembers of the touch it claimed: the node it began on and where (world
// coordinates).
struct ZQTouchData {
    engine::Node* target = nullptr;
    engine::Vec2 startLocation;
};
