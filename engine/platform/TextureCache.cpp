/*
 * Loads pictures once and shares their textures by key. addImage turns a path into its full path,
 * looks in the map, and only then decodes; both it and addStandIn end in the overload taking an
 * image, the one place that inserts. Lookup and removal by key go through resolveKey, so they
 * accept the short names that callers load with.
 */
#include "engine/platform/TextureCache.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"

#include <utility>

namespace engine {

namespace {

TextureCache*& instanceSlot() {
    static TextureCache* instance = nullptr;
    return instance;
}

}  // namespace

TextureCache* TextureCache::getInstance() {
    TextureCache*& instance = instanceSlot();
    if (!instance) instance = new TextureCache();
    return instance;
}

void TextureCache::destroyInstance() {
    TextureCache*& instance = instanceSlot();
    delete instance;
    instance = nullptr;
}

std::string TextureCache::resolveKey(const std::string& key) const {
    if (textures_.contains(key)) return key;
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(key);
    return fullPath.empty() ? key : fullPath;
}

TextureCache::StandInSource& TextureCache::standInSource() {
    static StandInSource source;
    return source;
}

void TextureCache::setStandInSource(StandInSource source) { standInSource() = std::move(source); }

// Only packaged names: a file the client writes (a downloaded picture) is looked up by its full path
// and must be found once it is there.
Texture2D* TextureCache::addStandIn(const std::string& path) {
    if (!standInSource() || path.empty() || path[0] == '/') return nullptr;
    if (Texture2D* cached = textures_.at(path)) return cached;
    const std::vector<char> bytes = standInSource()(path);
    if (bytes.empty()) return nullptr;
    RefPtr<Image> image(new Image());
    image->release();
    if (!image->initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())) return nullptr;
    return addImage(image.get(), path);
}

Texture2D* TextureCache::addImage(const std::string& path) {
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
    if (fullPath.empty()) return addStandIn(path);
    if (Texture2D* cached = textures_.at(fullPath)) return cached;
    // The RefPtr holds its own reference, so the creation reference is released at once and an
    // early return frees the image.
    RefPtr<Image> image(new Image());
    image->release();
    if (!image->initWithImageFile(fullPath)) return nullptr;
    return addImage(image.get(), fullPath);
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    // A key in use keeps its texture, and the new image is ignored.
    if (Texture2D* cached = textures_.at(key)) return cached;
    RefPtr<Texture2D> texture(new Texture2D());
    texture->release();
    if (!texture->initWithImage(image)) return nullptr;
    texture->setPath(key);
    textures_.insert(key, texture.get());
    return texture.get();
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    return textures_.at(resolveKey(key));
}

void TextureCache::removeTextureForKey(const std::string& key) {
    textures_.erase(resolveKey(key));
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    for (const std::string& key : textures_.keys(texture)) textures_.erase(key);
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 is the map's own reference. erase returns the next iterator, since the
        // erased one is no longer valid.
        it = it->second->getReferenceCount() == 1 ? textures_.erase(it) : std::next(it);
    }
}

void TextureCache::removeAllTextures() {
    textures_.clear();
}

}  // namespace engine
