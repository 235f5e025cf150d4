#pragma once

#include <optional>
#include <string>

namespace engine {

class Node;

// The text a widget shows, for queries by tests and snapshot tools: a label's string, an edit box's
// text (placeholder when empty) and nothing for other nodes.
class NodeText {
public:
    static std::optional<std::string> textOf(const Node& node);
};

}  // namespace engine
