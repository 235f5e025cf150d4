#include "widgets/ZQWidgetPictures.h"

#include "kit/YWSprite.h"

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
