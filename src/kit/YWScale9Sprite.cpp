/*
 * Builds nine-part pictures placed by their lower-left corner. Both factories load the file first
 * and then switch the anchor off for positioning, and a failed load fails the creation.
 */
#include "kit/YWScale9Sprite.h"

#include "engine/platform/Texture2D.h"

#include "engine/ui/CreateWith.h"

YWScale9Sprite* YWScale9Sprite::create(const std::string& file) {
    return engine::createWith<YWScale9Sprite>([&](YWScale9Sprite* sprite) {
        // The qualified name picks the base's one-argument form and bypasses virtual dispatch.
        if (!sprite->Sprite::initWithFile(file)) return false;
        sprite->setIgnoreAnchorPointForPosition(true);
        return true;
    });
}

YWScale9Sprite* YWScale9Sprite::create(const std::string& file, const engine::Rect& rect,
                                       const engine::Rect& capInsets) {
    return engine::createWith<YWScale9Sprite>([&](YWScale9Sprite* sprite) {
        if (!sprite->initWithFile(file, rect, capInsets)) return false;
        sprite->setIgnoreAnchorPointForPosition(true);
        return true;
    });
}

YWScale9Sprite::~YWScale9Sprite() = default;
