#pragma once

#include "kit/YWImageLoader.h"

#include "engine/base/Value.h"
#include "engine/ui/Sprite.h"

#include <cstdint>
#include <string>

// The widget kit's sprite: positioned by its lower-left corner; its content size is its displayed
// size (the picture is stretched over it) and stays when the picture changes. Remote pictures show
// the placeholder until they arrive; an answer for an address that is no longer the sprite's is ignored.
class YWSprite : public engine::Sprite {
public:
    ~YWSprite() override;

    static constexpr const char* kPlaceholderFile = "icon/gray_default.png";

    // An empty sprite (no picture, size zero).
    static YWSprite* create();
    // Null when the file cannot be loaded.
    static YWSprite* create(const std::string& file);
    // The placeholder at once, then the picture at the server's picture base, "/" and the path.
    static YWSprite* createWithUrl(const std::string& path);

    bool init() override;
    using engine::Sprite::initWithFile;
    bool initWithFile(const std::string& file) override;
    bool initWithUrl(const std::string& path);

    // Drops a pending download and shows the packaged file; the current picture stays when the file
    // cannot be loaded.
    void setImage(const std::string& file);
    // The remote picture at the base address, "/" and the path; nothing when it is the current address.
    void setImageUrlWithPath(const std::string& path);
    // The same for a full address.
    void setImageUrl(const std::string& url);
    void setImageUrl(const engine::Value& url) { setImageUrl(url.asString()); }
    const std::string& getImageUrl() const { return imageUrl_; }
    // True from asking the loader for the current address until its answer (picture or failure):
    // a view that copies what sprites show (a render texture) copies again once none is loading.
    bool isImageLoading() const { return imageLoading_; }
    void cancelImageLoading();

    // Installed by the picture manager; without a loader remote pictures keep the placeholder.
    static void setImageLoader(YWImageLoader loader);
    // The server's HTTP base address (no trailing "/").
    static void setImageBaseUrl(const std::string& baseUrl);
    static std::string getImageBaseUrl();

private:
    void showPictureKeepingSize(engine::Texture2D* texture);
    bool showFileKeepingSize(const std::string& file);
    void didLoadImage(uint64_t generation, engine::Texture2D* texture);

    std::string imageUrl_;
    uint64_t loadGeneration_ = 0;
    bool imageLoading_ = false;
};
