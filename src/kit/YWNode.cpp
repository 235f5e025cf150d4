/*
 * Sets up the kit's base node and keeps its colour layer as large as the node. The layer is a
 * child made in init, so a subclass runs this init before it relies on the background.
 */
#include "kit/YWNode.h"

#include "engine/scene/Creation.h"
#include "engine/scene/LayerColor.h"

YWNode* YWNode::create() {
    return engine::createInitialised<YWNode>();
}

bool YWNode::init() {
    if (!engine::Node::init()) {
        return false;
    }
    setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    setIgnoreAnchorPointForPosition(true);
    backgroundLayer_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
    if (!backgroundLayer_) {
        return false;
    }
    backgroundLayer_->setVisible(false);
    // Catches up with a size set before the layer existed, which setContentSize could give only to
    // the node.
    backgroundLayer_->setContentSize(getContentSize());
    addChild(backgroundLayer_, -1);
    isEnable_ = true;
    return true;
}

void YWNode::setContentSize(const engine::Size& size) {
    engine::Node::setContentSize(size);
    if (backgroundLayer_) {
        backgroundLayer_->setContentSize(size);
    }
}

void YWNode::setBackgroundColor(const engine::Color4B& color) {
    if (!backgroundLayer_) {
        return;
    }
    backgroundLayer_->setColor(engine::Color3B(color.r, color.g, color.b));
    // The layer's colour takes RGB only, so the alpha has to go in separately.
    backgroundLayer_->setOpacity(color.a);
    backgroundLayer_->setVisible(true);
}
