/*
 * Makes sprites that keep the asked size whether or not their picture can be loaded, and changes a
 * picture later under the same rule.
 */
#include "widgets/ZQWidgetPictures.h"

#include "kit/YWSprite.h"

#include "engine/platform/Texture2D.h"

YWSprite* ZQWidgetPictures::spriteOf(const std::string& file, const engine::Size& size) {
    YWSprite* sprite = file.empty() ? nullptr : YWSprite::create(file);
    if (!sprite) {
        sprite = YWSprite::create();
    }
    if (sprite) {
        sprite->setContentSize(size);
    }
    return sprite;
}

YWSprite* ZQWidgetPictures::namedSpriteOf(const std::string& file, const engine::Size& size) {
    YWSprite* sprite = spriteOf(file, size);
    if (sprite) sprite->setName(file);
    return sprite;
}

void ZQWidgetPictures::setNamedPicture(YWSprite* sprite, const std::string& file) {
    if (!sprite) return;
    // A load still running could otherwise finish later and replace the picture set here.
    sprite->cancelImageLoading();
    // Read before the texture changes, since a new texture may bring its own size.
    const engine::Size size = sprite->getContentSize();
    if (!sprite->setTexture(file)) sprite->setTexture(static_cast<engine::Texture2D*>(nullptr));
    sprite->setContentSize(size);
    sprite->setName(file);
}
