#pragma once

#include "engine/base/Map.h"
#include "engine/platform/Texture2D.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Image;

// Textures by key. Pictures loaded from files are keyed by their full path, so "icon/a.png" and the
// same file reached by its absolute path share one texture. The cache retains what it holds;
// callers that keep a texture past a removal retain it themselves.
class TextureCache {
public:
    static TextureCache* getInstance();
    static void destroyInstance();

    // Encoded pictures (PNG, JPEG) for packaged files that are not there, by their relative path;
    // empty: none. The desktop host draws stand-ins with it; unset, a missing file stays missing.
    using StandInSource = std::function<std::vector<char>(const std::string& path)>;
    static void setStandInSource(StandInSource source);

    // Null when the file is missing or cannot be decoded (nothing is cached then, so a picture
    // downloaded later is found on the next call), unless a stand-in source gives one for it.
    Texture2D* addImage(const std::string& path);
    // The texture already under the key, or a new one made from the image; null for a null image.
    Texture2D* addImage(Image* image, const std::string& key);

    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTextureForKey(const std::string& key);
    void removeTexture(Texture2D* texture);
    // Drops the textures that nothing but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    std::size_t getTextureCount() const { return textures_.size(); }

private:
    TextureCache() = default;
    std::string resolveKey(const std::string& key) const;
    Texture2D* addStandIn(const std::string& path);
    static StandInSource& standInSource();

    Map<std::string, Texture2D*> textures_;
};

}  // namespace engine
