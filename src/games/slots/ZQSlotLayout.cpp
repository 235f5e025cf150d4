/*
 * Hands the shrinking to ZQUtils, with the zero vector for the corner.
 */
#include "games/slots/ZQSlotLayout.h"

#include "util/ZQUtils.h"

#include "engine/scene/Node.h"

float ZQSlotLayout::fitWidth(engine::Node* node, float maxWidth) {
    return ZQUtils::shrinkToWidth(node, maxWidth, engine::Vec2::ZERO);
}
