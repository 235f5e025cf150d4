#include "games/slots/ZQSlotLayout.h"

#include "engine/scene/Node.h"

#include <algorithm>

float ZQSlotLayout::fitWidth(engine::Node* node, float maxWidth) {
    const float width = node->getContentSize().width;
    const float scale = width > maxWidth && width > 0 ? std::max(maxWidth, 0.f) / width : 1.f;
    node->setAnchorPoint(engine::Vec2::ZERO);
    node->setScale(scale);
    return width * scale;
}
