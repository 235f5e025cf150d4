/*
 * Tests the node's dynamic type, Label before EditBox; an empty label still gives an empty string,
 * while nullopt means neither type matched.
 */
#include "engine/ui/NodeText.h"

#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"

namespace engine {

std::optional<std::string> NodeText::textOf(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return label->getString();
    if (const auto* box = dynamic_cast<const EditBox*>(&node)) {
        return box->getText().empty() ? box->getPlaceHolder() : box->getText();
    }
    return std::nullopt;
}

}  // namespace engine
