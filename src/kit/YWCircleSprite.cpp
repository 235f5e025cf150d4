/*
 * Builds a clipping node with a round stencil and puts the picture inside it. The image calls then
 * go to that inner sprite, so the mask stays the same when the picture changes.
 */
#include "kit/YWCircleSprite.h"

#include "kit/YWSprite.h"

#include "engine/platform/Texture2D.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/CreateWith.h"
#include "engine/ui/DrawNode.h"

#include <algorithm>

YWCircleSprite* YWCircleSprite::create(const engine::Size& size, const std::string& file) {
    return engine::createWith<YWCircleSprite>(
        [&](YWCircleSprite* circle) { return circle->initWithSizeAndFile(size, file); });
}

bool YWCircleSprite::initWithSizeAndFile(const engine::Size& size, const std::string& file) {
    if (!YWNode::init()) {
        return false;
    }
    setContentSize(size);
    // Opacity has to cascade through this node and the clipper to reach the sprite.
    setCascadeOpacityEnabled(true);
    auto* stencil = engine::DrawNode::create();
    if (!stencil) {
        return false;
    }
    // The shorter side sets the radius: a size of 80 by 60 gives centre (40, 30) and radius 30.
    stencil->drawDot(engine::Vec2(size.width / 2, size.height / 2), std::min(size.width, size.height) / 2,
                     engine::Color4F(1, 1, 1, 1));
    clipper_ = engine::ClippingNode::create(stencil);
    // A picture that is not in the package leaves the circle empty until another one is set.
    sprite_ = YWSprite::create(file);
    if (!sprite_) {
        sprite_ = YWSprite::create();
    }
    // The image methods use sprite_ unchecked, so creation fails without it.
    if (!clipper_ || !sprite_) {
        return false;
    }
    clipper_->setContentSize(size);
    clipper_->setCascadeOpacityEnabled(true);
    sprite_->setContentSize(size);
    sprite_->setPosition(engine::Vec2::ZERO);
    clipper_->addChild(sprite_);
    addChild(clipper_);
    return true;
}

void YWCircleSprite::setImageUrl(const std::string& url) {
    sprite_->setImageUrl(url);
}

void YWCircleSprite::cancelImageLoading() {
    sprite_->cancelImageLoading();
}
