/*
 * Makes and swaps the slot views' pictures and picture buttons, the `remote` flag choosing on each
 * call between a packaged file and a server picture. Either way the sprite, or the button's
 * background, is named after the file, so its picture can be identified even before a texture is
 * there.
 */
#include "games/slots/ZQSlotPictures.h"

#include "engine/ui/Sprite.h"
#include "kit/YWSprite.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQWidgetPictures.h"

YWSprite* ZQSlotPictures::sprite(const std::string& file, const engine::Size& size, bool remote) {
    if (!remote) return ZQWidgetPictures::namedSpriteOf(file, size);
    YWSprite* picture = YWSprite::createWithUrl(file);
    if (!picture) return nullptr;
    // The size is set at once, so the layout does not wait for the download.
    picture->setContentSize(size);
    picture->setName(file);
    return picture;
}

void ZQSlotPictures::setPicture(YWSprite* sprite, const std::string& file, bool remote) {
    if (!sprite) return;
    if (!remote) {
        ZQWidgetPictures::setNamedPicture(sprite, file);
        return;
    }
    sprite->setImageUrlWithPath(file);
    sprite->setName(file);
}

ZQBtn* ZQSlotPictures::button(const engine::Size& size, const std::string& file, bool remote) {
    ZQBtn* button = remote ? ZQBtn::createWithUrlSprite(size, "", file) : ZQBtn::createWithSprite(size, "", file);
    if (button && button->getBackground()) button->getBackground()->setName(file);
    return button;
}

void ZQSlotPictures::setButtonPicture(ZQBtn* button, const std::string& file, bool remote) {
    if (!button) return;
    if (remote) {
        button->setBackgroundUrlSpriteImage(file);
    } else {
        button->setBackgroundSpriteImage(file);
    }
    if (button->getBackground()) button->getBackground()->setName(file);
}

std::string ZQSlotPictures::inactive(const std::string& file) {
    // "a.png" gives "a_i.png"; a name without ".png", such as "a", gives "a_i".
    const size_t dot = file.rfind(".png");
    return dot == std::string::npos ? file + "_i" : file.substr(0, dot) + "_i" + file.substr(dot);
}
