/*
 * Builds a node sized to the director's visible area, anchored at its middle yet positioned by its
 * lower-left corner.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Director.h"

namespace engine {

Layer* Layer::create() {
    return createInitialised<Layer>();
}

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

}  // namespace engine
