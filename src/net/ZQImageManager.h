#pragma once

#include "net/ZQImageDownloadOp.h"

#include "engine/base/Value.h"
#include "engine/base/Vector.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class HttpClient;
class HttpResponse;
class Image;
class Sprite;
class Texture2D;
}  // namespace engine

// Remote pictures by URL: answered from the texture cache, from a file cache in the writable path,
// or by one download per URL however many requests wait for it. Main thread only.
//
// The cache key of a URL is its text without "/" and ":"; the cache file is the writable path
// followed by the key, written only for keys ending ".png" or ".jpg" that are usable file names.
// Every waiting request is answered once, when its URL's download ends: with the texture, or with
// null on failure. Cancelled requests are not answered at all.
class ZQImageManager {
public:
    // Pictures come from the server and from other players; anything larger is refused.
    static constexpr std::size_t kMaxPictureBytes = 8u * 1024 * 1024;
    static constexpr uint32_t kMaxPictureSide = 4096;
    static constexpr uint64_t kMaxPicturePixels = 4u * 1024 * 1024;
    static constexpr std::size_t kMaxCacheFileNameLength = 255;

    virtual ~ZQImageManager();

    static ZQImageManager* getInstance();
    // Drops the waiting list; downloads still running are then answered to nobody.
    static void destroyInstance();
    // Makes the manager the loader of the widget kit's URL sprites.
    static void installAsSpriteImageLoader();

    // A cached picture answers before this returns; a URL other than http or https answers null at once.
    void downloadImage(const engine::Value& url, engine::Sprite* sprite, ZQImageCallback callback);
    // Marks the first waiting request of that URL made with exactly that sprite. A request made
    // without a sprite cannot be told apart from another caller's, so a cancel without one does nothing.
    void cancelDownloadImage(const engine::Value& url, engine::Sprite* sprite);

    // The file is not read.
    bool isImageInCache(const engine::Value& url);
    void removeImageFromCache(const engine::Value& url);
    // Null when neither cache holds a usable picture.
    engine::Texture2D* getImageFromCache(const engine::Value& url);
    // A packaged picture through the texture cache, keyed by its path; null when it cannot be loaded.
    engine::Texture2D* cacheImageResource(const engine::Value& path);

    engine::Value generateToken(const engine::Value& url);
    // The cache file's name inside the writable path.
    engine::Value getPathToCacheFile(const engine::Value& url);
    void cacheImageToMemory(engine::Image* image, const engine::Value& url);

    // The waiting request that a cancel with that sprite marks, or null.
    ZQImageDownloadOp* getImageDownloadOp(const engine::Value& url, engine::Sprite* sprite);
    engine::Vector<ZQImageDownloadOp*> getImageDownloadOps(const engine::Value& url);
    std::size_t getWaitingCount() const { return waiting_.size(); }

    void downloadImageRemotely(const engine::Value& url, engine::Sprite* sprite, ZQImageCallback callback);
    void onHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response,
                                const engine::Value& url);

    static bool isFetchableUrl(const std::string& url);
    // Whether a key may become a file in the writable path: a plain, not too long name with a
    // picture extension the image writer knows.
    static bool isStorableCacheName(const std::string& key);
    // Decodes a picture within the size limits; autoreleased, or null.
    static engine::Image* decodePicture(const unsigned char* data, std::size_t length);

private:
    ZQImageManager();

    static std::string keyOf(const engine::Value& url);
    static std::string cacheFilePath(const std::string& key);
    engine::Texture2D* memoryTexture(const std::string& key) const;
    engine::Texture2D* addToMemoryCache(engine::Image* image, const std::string& key);
    engine::Texture2D* textureFromResponse(engine::HttpResponse* response, const engine::Value& url);
    void writeCacheFile(const std::vector<char>& bytes, const std::string& key);
    bool isDownloading(const engine::Value& url, const ZQImageDownloadOp* besides) const;
    void sendRequest(const engine::Value& url);
    engine::Vector<ZQImageDownloadOp*> takeWaitingOps(const engine::Value& url);
    void answerWaitingOps(const engine::Value& url, engine::Texture2D* texture);

    uint64_t id_;
    engine::Vector<ZQImageDownloadOp*> waiting_;
};
