#include "host/scenario/NodeFinder.h"

#include "engine/scene/Node.h"
#include "engine/ui/NodeText.h"

namespace zqhost {

namespace {

bool isNamed(const engine::Node& node, const std::string& nameOrText) {
    if (node.getName() == nameOrText) return true;
    std::optional<std::string> text = engine::NodeText::textOf(node);
    return text && *text == nameOrText;
}

// Children come in drawing order, so the last match found is the one on top.
void search(engine::Node* node, const std::string& nameOrText, engine::Node*& found) {
    if (!node->isVisible()) return;
    if (isNamed(*node, nameOrText)) found = node;
    for (engine::Node* child : node->getChildren()) search(child, nameOrText, found);
}

}  // namespace

engine::Node* NodeFinder::findShown(engine::Node* root, const std::string& nameOrText) {
    engine::Node* found = nullptr;
    if (root) search(root, nameOrText, found);
    return found;
}

engine::Vec2 NodeFinder::screenCentreOf(const engine::Node& node) {
    const engine::Size& size = node.getContentSize();
    return node.convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

}  // namespace zqhost
