#pragma once

namespace engine {
class Node;
}

// Layout help of the slot views.
class ZQSlotLayout {
public:
    // Scales the node down about its lower-left corner until its content fits `maxWidth`, never up;
    // returns the width it now takes on screen.
    static float fitWidth(engine::Node* node, float maxWidth);
};
