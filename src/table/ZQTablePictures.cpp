/*
 * Loads nine-part pictures and gives them the asked size, with an empty sprite standing in when
 * loading fails.
 */
#include "table/ZQTablePictures.h"

#include "kit/YWScale9Sprite.h"

#include "engine/platform/Texture2D.h"

#include "engine/ui/CreateWith.h"

namespace {

YWScale9Sprite* sized(YWScale9Sprite* sprite, const engine::Size& size) {
    if (!sprite) {
        sprite = engine::createWith<YWScale9Sprite>([](YWScale9Sprite* empty) {
            if (!empty->init()) {
                return false;
            }
            empty->setIgnoreAnchorPointForPosition(true);
            return true;
        });
    }
    if (sprite) {
        sprite->setContentSize(size);
    }
    return sprite;
}

}  // namespace

YWScale9Sprite* ZQTablePictures::scale9Of(const std::string& file, const engine::Size& size) {
    return sized(YWScale9Sprite::create(file), size);
}

YWScale9Sprite* ZQTablePictures::scale9Of(const std::string& file, const engine::Rect& rect,
                                          const engine::Rect& capInsets, const engine::Size& size) {
    return sized(YWScale9Sprite::create(file, rect, capInsets), size);
}
