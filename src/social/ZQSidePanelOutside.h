#pragma once

#include "util/ZQUtils.h"

namespace engine {
class Node;
}  // namespace engine

class YWNode;

// The area right of a side panel's window, to the panel's right edge: a tap there is the panel's
// to answer (the panels that stand at the left edge close on it).
class ZQSidePanelOutside {
public:
    // Added to the panel under that name; null when it could not be made.
    static YWNode* addBeside(engine::Node* panel, engine::Node* window, const char* name,
                             ZQUtils::TapHandler tapped);
};
