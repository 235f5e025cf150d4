/*
 * Loads through the base Sprite and then stores the cap insets as given; a zero rect is kept as
 * zero and turned into thirds on each query, so the default follows the current texture rect.
 */
#include "engine/ui/Scale9Sprite.h"

#include "engine/platform/Texture2D.h"
#include "engine/scene/Creation.h"
#include "engine/ui/CreateWith.h"

namespace engine {

Scale9Sprite* Scale9Sprite::create() { return createInitialised<Scale9Sprite>(); }

Scale9Sprite* Scale9Sprite::create(const std::string& filename) { return create(Rect::ZERO, filename); }

Scale9Sprite* Scale9Sprite::create(const Rect& capInsets, const std::string& filename) {
    return createWith<Scale9Sprite>([&](Scale9Sprite* sprite) {
        // The Sprite:: qualifier is needed because this class's three-argument initWithFile()
        // hides the base overloads.
        if (!sprite->Sprite::initWithFile(filename)) return false;
        sprite->setCapInsets(capInsets);
        return true;
    });
}

Scale9Sprite* Scale9Sprite::create(const std::string& filename, const Rect& rect, const Rect& capInsets) {
    return createWith<Scale9Sprite>(
        [&](Scale9Sprite* sprite) { return sprite->initWithFile(filename, rect, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithTexture(Texture2D* texture, const Rect& rect, const Rect& capInsets) {
    return createWith<Scale9Sprite>(
        [&](Scale9Sprite* sprite) { return sprite->initWithTexture(texture, rect, capInsets); });
}

bool Scale9Sprite::initWithFile(const std::string& filename, const Rect& rect, const Rect& capInsets) {
    if (!Sprite::initWithFile(filename, rect)) return false;
    // Stored only once the base has loaded the file.
    capInsets_ = capInsets;
    return true;
}

bool Scale9Sprite::initWithTexture(Texture2D* texture, const Rect& rect, const Rect& capInsets) {
    if (!Sprite::initWithTexture(texture, rect)) return false;
    capInsets_ = capInsets;
    return true;
}

Rect Scale9Sprite::getEffectiveCapInsets() const {
    if (!(capInsets_ == Rect::ZERO)) return capInsets_;
    const Size& original = getOriginalSize();
    // A 90x60 texture rect gives origin (30, 20) and size 30x20, leaving caps of 30 left and right
    // and 20 above and below.
    return Rect(original.width / 3, original.height / 3, original.width / 3, original.height / 3);
}

}  // namespace engine
