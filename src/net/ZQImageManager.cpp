/*
 * Delivers remote pictures as textures from memory, from files in the writable path or over HTTP,
 * tried in that order. downloadImage answers at once for a refused URL or a cache hit; otherwise
 * the request joins waiting_, and HTTP is used only for the first waiter of a URL. The completion
 * decodes the body, fills the caches and answers the waiters that were not cancelled, with null
 * after a failure. Bytes from the network and from cache files both pass decodePicture, which
 * checks the size in the header before the engine decodes. One key made from the URL names both
 * texture and file.
 */
#include "net/ZQImageManager.h"

#include "bridge/NativeHelper.h"
#include "kit/YWSprite.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/HttpResponse.h"
#include "engine/platform/Image.h"
#include "engine/platform/Texture2D.h"
#include "engine/platform/TextureCache.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

// Separate from getInstance, so that a late HTTP completion can look for the manager without
// creating one.
ZQImageManager*& instanceSlot() {
    static ZQImageManager* instance = nullptr;
    return instance;
}

// Completions of downloads started by a destroyed manager must not reach its successor.
uint64_t nextInstanceId() {
    // Numbers start at 1 and are not reused, unlike an address, which a new manager could inherit
    // from a deleted one.
    static uint64_t counter = 0;
    return ++counter;
}

std::string lowerCased(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char above 0x7F can be.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool startsWith(const std::string& text, const char* prefix) {
    // compare stops at the end of the text, so one shorter than the prefix is simply unequal.
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

bool endsWith(const std::string& text, const char* suffix) {
    std::size_t length = std::strlen(suffix);
    // The length test must come first: for a short text the subtraction would wrap and compare
    // would throw.
    return text.size() >= length && text.compare(text.size() - length, length, suffix) == 0;
}

uint32_t bigEndian16(const unsigned char* p) {
    // The first byte is the high one: 0x02 0x80 gives 0x0280, which is 640.
    return static_cast<uint32_t>(p[0]) << 8 | p[1];
}

uint32_t bigEndian32(const unsigned char* p) {
    return bigEndian16(p) << 16 | bigEndian16(p + 2);
}

bool pngSize(const unsigned char* data, std::size_t length, uint32_t& width, uint32_t& height) {
    static const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // A PNG has 8 signature bytes, a 4-byte chunk length, the type at 12, the width at 16 and the
    // height at 20, so 24 bytes are needed. Testing the length first keeps the comparisons inside
    // the buffer.
    if (length < 24 || std::memcmp(data, signature, sizeof signature) != 0 || std::memcmp(data + 12, "IHDR", 4) != 0) {
        return false;
    }
    width = bigEndian32(data + 16);
    height = bigEndian32(data + 20);
    return true;
}

bool isJpegFrameMarker(unsigned char marker) {
    // Frame headers share the range C0 to CF with C4 (Huffman tables), C8 (reserved) and CC
    // (arithmetic coding), which carry no picture size.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool isJpegMarkerWithoutLength(unsigned char marker) {
    // These markers stand alone; reading a length after one would take the following bytes for a
    // segment size and lose the position.
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
}

// The frame header precedes the first scan, so the size is known before any pixel is decoded.
bool jpegSize(const unsigned char* data, std::size_t length, uint32_t& width, uint32_t& height) {
    if (length < 4 || data[0] != 0xFF || data[1] != 0xD8) return false;
    std::size_t pos = 2;
    // Four bytes cover a marker and its length. Each pass moves forward by at least one byte, so
    // damaged data cannot keep the loop going.
    while (pos + 4 <= length) {
        if (data[pos] != 0xFF) return false;
        unsigned char marker = data[pos + 1];
        // Fill bytes of 0xFF may precede a marker. Stepping by one lets the last of them pair with
        // the marker code.
        if (marker == 0xFF) {
            ++pos;
            continue;
        }
        if (isJpegMarkerWithoutLength(marker)) {
            pos += 2;
            continue;
        }
        // End of image or start of scan before a frame header means that no size can be had, so
        // the picture is refused.
        if (marker == 0xD9 || marker == 0xDA) return false;
        uint32_t segmentLength = bigEndian16(data + pos + 2);
        // The length counts its own two bytes, so a smaller value is malformed.
        if (segmentLength < 2) return false;
        if (isJpegFrameMarker(marker)) {
            // From the marker on, the length is at 2, the precision at 4, the height at 5 and the
            // width at 7, which makes 9 bytes. Height comes first, unlike in PNG: 02 D0 05 00
            // means 1280 wide and 720 high.
            if (pos + 9 > length) return false;
            height = bigEndian16(data + pos + 5);
            width = bigEndian16(data + pos + 7);
            return true;
        }
        // The two marker bytes are not part of the length: a segment at 2 with length 16 puts the
        // next marker at 20. A jump past the end finishes the loop.
        pos += 2 + segmentLength;
    }
    return false;
}

bool isWithinPictureLimits(uint32_t width, uint32_t height) {
    // The product is taken in 64 bits, because 65536 x 65536 would come out as 0 in 32 bits and
    // pass the pixel limit.
    return width > 0 && height > 0 && width <= ZQImageManager::kMaxPictureSide &&
           height <= ZQImageManager::kMaxPictureSide &&
           static_cast<uint64_t>(width) * height <= ZQImageManager::kMaxPicturePixels;
}

}  // namespace

ZQImageManager::ZQImageManager() : id_(nextInstanceId()) {}

ZQImageManager::~ZQImageManager() = default;

ZQImageManager* ZQImageManager::getInstance() {
    ZQImageManager*& instance = instanceSlot();
    if (!instance) instance = new ZQImageManager();
    return instance;
}

void ZQImageManager::destroyInstance() {
    ZQImageManager*& instance = instanceSlot();
    delete instance;
    instance = nullptr;
}

void ZQImageManager::installAsSpriteImageLoader() {
    // The manager is looked up at each load, so the loader keeps working after destroyInstance.
    // These requests carry no sprite, so cancelDownloadImage does not reach them.
    YWSprite::setImageLoader([](const std::string& url, YWImageLoadDone done) {
        getInstance()->downloadImage(engine::Value(url), nullptr,
                                     [done](engine::Texture2D* texture, const engine::Value&) {
                                         if (done) done(texture);
                                     });
    });
}

bool ZQImageManager::isFetchableUrl(const std::string& url) {
    std::string scheme = lowerCased(url.substr(0, 8));
    return (startsWith(scheme, "http://") && url.size() > 7) || (startsWith(scheme, "https://") && url.size() > 8);
}

bool ZQImageManager::isStorableCacheName(const std::string& key) {
    // The key becomes a file name inside the writable path, so it must be a single component: no
    // slash, no dot name, and no NUL, which would cut the name short in C file calls.
    bool plainName = !key.empty() && key != "." && key != ".." && key.size() <= kMaxCacheFileNameLength &&
                     key.find('\0') == std::string::npos && key.find('/') == std::string::npos;
    std::string lower = lowerCased(key);
    // A key such as "a.png?v=2" has another ending, so its picture is cached in memory only.
    return plainName && (endsWith(lower, ".png") || endsWith(lower, ".jpg"));
}

engine::Image* ZQImageManager::decodePicture(const unsigned char* data, std::size_t length) {
    if (!data || length == 0 || length > kMaxPictureBytes) return nullptr;
    uint32_t width = 0;
    uint32_t height = 0;
    // Data that is neither PNG nor JPEG stops here. The limits are then applied to the header's
    // size before decoding, since a small file can declare a huge picture.
    if (!pngSize(data, length, width, height) && !jpegSize(data, length, width, height)) return nullptr;
    if (!isWithinPictureLimits(width, height)) return nullptr;
    // new leaves one reference and RefPtr adds its own; the release makes RefPtr the sole owner,
    // so a failed decode frees the image on return. The retain and autorelease further down let
    // the result outlive RefPtr until the pool drains.
    engine::RefPtr<engine::Image> image(new engine::Image());
    image->release();
    if (!image->initWithImageData(data, length) || image->getWidth() <= 0 || image->getHeight() <= 0) {
        return nullptr;
    }
    image->retain();
    image->autorelease();
    return image.get();
}

std::string ZQImageManager::keyOf(const engine::Value& url) {
    // Slashes and colons are dropped to get one flat name: "img/a.png" becomes "imga.png".
    // Changing this rule would leave files cached earlier out of reach.
    std::string key = url.asString();
    key.erase(std::remove(key.begin(), key.end(), '/'), key.end());
    key.erase(std::remove(key.begin(), key.end(), ':'), key.end());
    return key;
}

std::string ZQImageManager::cacheFilePath(const std::string& key) {
    return engine::FileUtils::getInstance()->getWritablePath() + key;
}

engine::Value ZQImageManager::generateToken(const engine::Value& url) {
    return engine::Value(keyOf(url));
}

engine::Value ZQImageManager::getPathToCacheFile(const engine::Value& url) {
    // The bare key, without the directory that cacheFilePath puts in front.
    return engine::Value(keyOf(url));
}

// The texture cache falls back to search-path lookups for unknown keys; only our own key counts.
engine::Texture2D* ZQImageManager::memoryTexture(const std::string& key) const {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->getTextureForKey(key);
    return texture && texture->getPath() == key ? texture : nullptr;
}

engine::Texture2D* ZQImageManager::addToMemoryCache(engine::Image* image, const std::string& key) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(image, key);
    if (!texture) engine::log("texture after cache to memory is null");
    return texture;
}

void ZQImageManager::cacheImageToMemory(engine::Image* image, const engine::Value& url) {
    addToMemoryCache(image, keyOf(url));
}

bool ZQImageManager::isImageInCache(const engine::Value& url) {
    std::string key = keyOf(url);
    if (memoryTexture(key)) return true;
    // The file's existence is enough here; whether it still decodes shows only in
    // getImageFromCache.
    return isStorableCacheName(key) && engine::FileUtils::getInstance()->isFileExist(cacheFilePath(key));
}

void ZQImageManager::removeImageFromCache(const engine::Value& url) {
    std::string key = keyOf(url);
    // Asking memoryTexture first keeps a texture that the engine found by search path under this
    // name from being removed.
    if (memoryTexture(key)) engine::TextureCache::getInstance()->removeTextureForKey(key);
    if (isStorableCacheName(key)) engine::FileUtils::getInstance()->removeFile(cacheFilePath(key));
}

engine::Texture2D* ZQImageManager::getImageFromCache(const engine::Value& url) {
    std::string key = keyOf(url);
    if (engine::Texture2D* texture = memoryTexture(key)) return texture;
    if (!isStorableCacheName(key)) return nullptr;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string path = cacheFilePath(key);
    if (!files->isFileExist(path)) return nullptr;
    std::vector<unsigned char> bytes = files->getDataFromFile(path);
    engine::Image* image = decodePicture(bytes.data(), bytes.size());
    // A picture read from its file goes into memory, so the next lookup ends there. A file that no
    // longer decodes gives null, and downloadImage then fetches it anew.
    return image ? addToMemoryCache(image, key) : nullptr;
}

engine::Texture2D* ZQImageManager::cacheImageResource(const engine::Value& path) {
    return engine::TextureCache::getInstance()->addImage(path.asString());
}

ZQImageDownloadOp* ZQImageManager::getImageDownloadOp(const engine::Value& url, engine::Sprite* sprite) {
    for (ZQImageDownloadOp* op : waiting_) {
        if (op->getSprite() == sprite && op->getImageUrl() == url) return op;
    }
    return nullptr;
}

engine::Vector<ZQImageDownloadOp*> ZQImageManager::getImageDownloadOps(const engine::Value& url) {
    engine::Vector<ZQImageDownloadOp*> ops;
    for (ZQImageDownloadOp* op : waiting_) {
        if (op->getImageUrl() == url) ops.pushBack(op);
    }
    return ops;
}

void ZQImageManager::downloadImage(const engine::Value& url, engine::Sprite* sprite, ZQImageCallback callback) {
    // Refusals and cache hits run the callback before this method returns, so the caller must have
    // its own state ready beforehand.
    if (!isFetchableUrl(url.asString())) {
        engine::log("picture address refused: %s", url.asString().c_str());
        if (callback) callback(nullptr, url);
        return;
    }
    if (engine::Texture2D* texture = getImageFromCache(url)) {
        if (callback) callback(texture, url);
        return;
    }
    downloadImageRemotely(url, sprite, std::move(callback));
}

void ZQImageManager::cancelDownloadImage(const engine::Value& url, engine::Sprite* sprite) {
    // Null is shared by all requests made without a sprite, such as those of batch downloads, so
    // matching on it would cancel someone else's.
    if (!sprite) return;
    // Only the callback is called off: the download goes on and its picture is still cached for
    // later.
    if (ZQImageDownloadOp* op = getImageDownloadOp(url, sprite)) op->setShouldCancel(true);
}

bool ZQImageManager::isDownloading(const engine::Value& url, const ZQImageDownloadOp* besides) const {
    for (ZQImageDownloadOp* op : waiting_) {
        // The op just queued is passed as besides; without that exception it would match itself
        // and no request would be sent.
        if (op != besides && op->getImageUrl() == url) return true;
    }
    return false;
}

void ZQImageManager::downloadImageRemotely(const engine::Value& url, engine::Sprite* sprite,
                                           ZQImageCallback callback) {
    ZQImageDownloadOp* op = ZQImageDownloadOp::create();
    op->setImageUrl(url);
    op->setSprite(sprite);
    op->setCallback(std::move(callback));
    waiting_.pushBack(op);
    // Three sprites that ask for one uncached picture make one HTTP request and get three
    // callbacks. The op is queued first, so that the completion finds it however soon it comes.
    if (!isDownloading(url, op)) sendRequest(url);
}

void ZQImageManager::sendRequest(const engine::Value& url) {
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setUrl(url.asString());
    request->setRequestType(engine::HttpRequest::Type::GET);
    // The completion captures the id and the URL rather than this, because the manager may be
    // destroyed while the request is under way.
    uint64_t id = id_;
    request->setResponseCallback([id, url](engine::HttpClient* client, engine::HttpResponse* response) {
        ZQImageManager* manager = instanceSlot();
        if (manager && manager->id_ == id) manager->onHttpRequestCompleted(client, response, url);
    });
    engine::HttpClient::getInstance()->send(request);
}

// The status is not looked at: whatever the server answered, a body that decodes is the picture.
engine::Texture2D* ZQImageManager::textureFromResponse(engine::HttpResponse* response, const engine::Value& url) {
    if (!response) return nullptr;
    const std::vector<char>* body = response->getResponseData();
    if (!body || body->empty()) return nullptr;
    engine::Image* image = decodePicture(reinterpret_cast<const unsigned char*>(body->data()), body->size());
    if (!image) {
        engine::log("picture refused or undecodable: %s", url.asString().c_str());
        return nullptr;
    }
    std::string key = keyOf(url);
    engine::Texture2D* texture = addToMemoryCache(image, key);
    // Written only once the texture exists. A failed write is logged and the picture is still
    // delivered.
    if (texture) writeCacheFile(*body, key);
    return texture;
}

// The downloaded bytes are kept as they came: they decoded within the limits just now, so they
// decode again, and re-encoding them would cost the main thread more than the decode did. A cache
// file needs no durability (one lost to a power cut is fetched again, a damaged one reads as a
// miss), so the engine writer's fsyncs, which stalled frames for seconds when hundreds of pictures
// arrived together, are skipped; the rename still keeps a half-written file from being seen, and goes
// through FileUtils so that a path it remembered for the name gives way to the new picture.
void ZQImageManager::writeCacheFile(const std::vector<char>& bytes, const std::string& key) {
    if (!isStorableCacheName(key)) return;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // In the same directory as the target, so the rename stays within one file system. One fixed
    // name will do as long as writes do not overlap, since it is renamed or removed before
    // returning.
    std::string temporary = files->getWritablePath() + ".picture-cache.tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    bool written = file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose flushes the buffer, so a full disk may show only here. It stands first in the
    // condition so that the file is closed even after a short write.
    if (file) written = std::fclose(file) == 0 && written;
    if (written && files->renameFile(temporary, cacheFilePath(key))) return;
    std::remove(temporary.c_str());
    engine::log("cannot write the picture cache file %s", key.c_str());
}

void ZQImageManager::onHttpRequestCompleted(engine::HttpClient*, engine::HttpResponse* response,
                                            const engine::Value& url) {
    std::string text = url.asString();
    // Holds the texture while the callbacks run, as one of them may remove it from the cache.
    engine::RefPtr<engine::Texture2D> texture;
    // Any failure becomes a null texture, so the waiters still get their answer. Ops left in
    // waiting_ would make isDownloading hold back all later requests for this URL.
    try {
        NativeHelper::getInstance()->logToCrashLog("finish load image " + text);
        texture.reset(textureFromResponse(response, url));
    } catch (...) {
        engine::log("FAILED %s", text.c_str());
        texture.reset();
    }
    answerWaitingOps(url, texture.get());
}

engine::Vector<ZQImageDownloadOp*> ZQImageManager::takeWaitingOps(const engine::Value& url) {
    engine::Vector<ZQImageDownloadOp*> taken;
    engine::Vector<ZQImageDownloadOp*> kept;
    // Both lists keep the order of asking, so callbacks run first come, first served.
    for (ZQImageDownloadOp* op : waiting_) {
        (op->getImageUrl() == url ? taken : kept).pushBack(op);
    }
    waiting_ = std::move(kept);
    return taken;
}

// The waiting list is emptied of the URL first, so a callback that asks for it again starts afresh.
void ZQImageManager::answerWaitingOps(const engine::Value& url, engine::Texture2D* texture) {
    engine::Vector<ZQImageDownloadOp*> ops = takeWaitingOps(url);
    for (ZQImageDownloadOp* op : ops) {
        if (op->getShouldCancel() || !op->getCallback()) continue;
        // Caught for each op, so that one failing callback does not cost the others their picture.
        try {
            op->getCallback()(texture, url);
        } catch (...) {
            engine::log("picture callback failed for %s", url.asString().c_str());
        }
    }
}
