/*
 * Shows packaged and remote pictures in a sprite whose size outlives changes of picture. A remote
 * address shows the placeholder, goes to the shared loader and comes back through didLoadImage,
 * which compares load generations to drop outdated answers. The loader and the base address are
 * shared by all sprites, so they have to be set before the first remote picture is asked for.
 */
#include "kit/YWSprite.h"

#include "engine/platform/Texture2D.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/scene/Creation.h"

#include <new>

namespace {

struct RemotePictures {
    YWImageLoader loader;
    std::string baseUrl;
};

// Built on first use, so it is ready however early the loader or base address is set.
RemotePictures& remotePictures() {
    static RemotePictures pictures;
    return pictures;
}

}  // namespace

YWSprite* YWSprite::create() {
    return engine::createInitialised<YWSprite>();
}

YWSprite* YWSprite::create(const std::string& file) {
    auto* sprite = new (std::nothrow) YWSprite();
    return engine::autoreleasedIf(sprite, sprite && sprite->initWithFile(file));
}

YWSprite* YWSprite::createWithUrl(const std::string& path) {
    auto* sprite = new (std::nothrow) YWSprite();
    return engine::autoreleasedIf(sprite, sprite && sprite->initWithUrl(path));
}

bool YWSprite::init() {
    if (!engine::Sprite::init()) {
        return false;
    }
    setIgnoreAnchorPointForPosition(true);
    return true;
}

bool YWSprite::initWithFile(const std::string& file) {
    if (!engine::Sprite::initWithFile(file)) {
        return false;
    }
    setIgnoreAnchorPointForPosition(true);
    return true;
}

bool YWSprite::initWithUrl(const std::string& path) {
    // A missing placeholder leaves an empty sprite rather than no sprite: the remote picture may still come.
    if (!engine::Sprite::initWithFile(kPlaceholderFile) && !engine::Sprite::init()) {
        return false;
    }
    setIgnoreAnchorPointForPosition(true);
    setImageUrlWithPath(path);
    return true;
}

void YWSprite::showPictureKeepingSize(engine::Texture2D* texture) {
    // The size is read before the texture changes, since setting a texture may resize the sprite.
    // A sprite of size zero stays at zero.
    engine::Size size = getContentSize();
    setTexture(texture);
    setContentSize(size);
}

bool YWSprite::showFileKeepingSize(const std::string& file) {
    engine::Size size = getContentSize();
    if (!setTexture(file)) {
        return false;
    }
    setContentSize(size);
    return true;
}

void YWSprite::cancelImageLoading() {
    // A request already sent is not stopped; its answer just no longer matches the generation.
    // Clearing the address lets the same one be asked for again.
    ++loadGeneration_;
    imageUrl_.clear();
    imageLoading_ = false;
}

void YWSprite::setImage(const std::string& file) {
    cancelImageLoading();
    showFileKeepingSize(file);
}

void YWSprite::setImageUrlWithPath(const std::string& path) {
    setImageUrl(getImageBaseUrl() + "/" + path);
}

void YWSprite::setImageUrl(const std::string& url) {
    // The address stays after a failed download, so repeating it asks nothing until setImage or
    // cancelImageLoading clears it.
    if (url == imageUrl_) {
        return;
    }
    imageUrl_ = url;
    uint64_t generation = ++loadGeneration_;
    showFileKeepingSize(kPlaceholderFile);
    const YWImageLoader& loader = remotePictures().loader;
    // Set before the loader runs, so an answer given during the call itself still ends with the
    // flag false.
    imageLoading_ = static_cast<bool>(loader);
    if (!loader) {
        return;
    }
    // The answer may come after the sprite left the screen; it keeps the sprite alive until then.
    engine::RefPtr<YWSprite> self(this);
    loader(url, [self, generation](engine::Texture2D* texture) { self->didLoadImage(generation, texture); });
}

void YWSprite::didLoadImage(uint64_t generation, engine::Texture2D* texture) {
    // If address A took generation 1 and B then took 2, A's late answer carries 1 and is dropped,
    // leaving B's loading flag untouched.
    if (generation != loadGeneration_) {
        return;
    }
    imageLoading_ = false;
    // The placeholder stays on a failed download.
    if (!texture) {
        return;
    }
    showPictureKeepingSize(texture);
}

void YWSprite::setImageLoader(YWImageLoader loader) {
    remotePictures().loader = std::move(loader);
}

void YWSprite::setImageBaseUrl(const std::string& baseUrl) {
    remotePictures().baseUrl = baseUrl;
}

std::string YWSprite::getImageBaseUrl() {
    return remotePictures().baseUrl;
}

YWSprite::~YWSprite() = default;
