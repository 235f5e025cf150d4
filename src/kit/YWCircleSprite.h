#pragma once

#include "kit/YWNode.h"

#include <string>

namespace engine {
class ClippingNode;
}

class YWSprite;

// A round picture (avatars): a sprite stretched to the size, cut to the inscribed circle. The picture
// takes the node's opacity.
class YWCircleSprite : public YWNode {
public:
    static YWCircleSprite* create(const engine::Size& size, const std::string& file);
    bool initWithSizeAndFile(const engine::Size& size, const std::string& file);

    // A remote picture through the picture manager (placeholder until it arrives).
    void setImageUrl(const std::string& url);
    void cancelImageLoading();
    // The inner sprite; its picture can be replaced with ZQUtils::setImage.
    YWSprite* getSprite() const { return sprite_; }
    engine::ClippingNode* getClippingNode() const { return clipper_; }

private:
    engine::ClippingNode* clipper_ = nullptr;
    YWSprite* sprite_ = nullptr;
};
