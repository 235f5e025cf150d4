/*
 * Gives a sprite its picture, either from a file through the shared texture cache or from a
 * texture the caller already holds. The factories create first and initialise second, and an init
 * method that returns false makes the factory return null. Each path that sets a picture ends in
 * setTextureRect, so the rect and the content size follow the texture.
 */
#include "engine/ui/Sprite.h"

#include "engine/platform/Texture2D.h"
#include "engine/platform/TextureCache.h"
#include "engine/scene/Creation.h"
#include "engine/ui/CreateWith.h"

namespace engine {

namespace {

Rect wholeTexture(const Texture2D* texture) {
    return texture ? Rect(Vec2::ZERO, texture->getContentSize()) : Rect::ZERO;
}

}  // namespace

Sprite* Sprite::create() { return createInitialised<Sprite>(); }

Sprite* Sprite::create(const std::string& filename) {
    return createWith<Sprite>([&](Sprite* sprite) { return sprite->initWithFile(filename); });
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    return createWith<Sprite>([&](Sprite* sprite) { return sprite->initWithFile(filename, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return createWith<Sprite>([&](Sprite* sprite) { return sprite->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWith<Sprite>([&](Sprite* sprite) { return sprite->initWithTexture(texture, rect); });
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

// Nothing changes until a texture has been obtained, so a failed load leaves the old picture, name
// and size in place. An empty name fails without asking the cache.
bool Sprite::loadTexture(const std::string& filename, const Rect* rect) {
    Texture2D* texture = filename.empty() ? nullptr : TextureCache::getInstance()->addImage(filename);
    if (!texture) return false;
    texture_.reset(texture);
    fileName_ = filename;
    setTextureRect(rect ? *rect : wholeTexture(texture));
    return true;
}

bool Sprite::initWithFile(const std::string& filename) { return init() && loadTexture(filename, nullptr); }

bool Sprite::initWithFile(const std::string& filename, const Rect& rect) {
    return init() && loadTexture(filename, &rect);
}

bool Sprite::initWithTexture(Texture2D* texture) { return initWithTexture(texture, wholeTexture(texture)); }

// The null check runs before anything is stored, so the zero rect that the one-argument overload
// computes for a null texture is not applied.
bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture || !init()) return false;
    texture_.reset(texture);
    setTextureRect(rect);
    return true;
}

bool Sprite::setTexture(const std::string& filename) { return loadTexture(filename, nullptr); }

// Null empties the sprite and shrinks its content size to zero.
void Sprite::setTexture(Texture2D* texture) {
    texture_.reset(texture);
    fileName_.clear();
    setTextureRect(wholeTexture(texture));
}

std::string Sprite::getTextureKey() const { return texture_ ? texture_->getPath() : std::string(); }

void Sprite::setTextureRect(const Rect& rect) {
    textureRect_ = rect;
    setContentSize(rect.size);
}

}  // namespace engine
