#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

#include <functional>

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

// Receives a remote picture: the texture (null when it could not be had) and the URL asked for.
using ZQImageCallback = std::function<void(engine::Texture2D* texture, const engine::Value& url)>;

// One request waiting for a picture download. The sprite is not retained: it only tells whose
// request it is, for cancelling, and is never used otherwise.
class ZQImageDownloadOp : public engine::Ref {
public:
    ZQImageDownloadOp() = default;
    ~ZQImageDownloadOp() override;

    static ZQImageDownloadOp* create();
    bool init() { return true; }

    virtual engine::Sprite* getSprite() const { return sprite_; }
    // Not retained: only compared, to find the waiting download of a sprite that cancels it.
    virtual void setSprite(engine::Sprite* sprite) { sprite_ = sprite; }
    virtual const ZQImageCallback& getCallback() const { return callback_; }
    virtual void setCallback(ZQImageCallback callback) { callback_ = std::move(callback); }
    virtual const engine::Value& getImageUrl() const { return imageUrl_; }
    virtual void setImageUrl(const engine::Value& url) { imageUrl_ = url; }
    virtual bool getShouldCancel() const { return shouldCancel_; }
    virtual void setShouldCancel(bool shouldCancel) { shouldCancel_ = shouldCancel; }

private:
    engine::Sprite* sprite_ = nullptr;
    ZQImageCallback callback_;
    engine::Value imageUrl_{""};
    bool shouldCancel_ = false;
};
