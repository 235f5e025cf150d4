#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/platform/Image.h"

#include <string>

namespace engine {

// A picture ready for drawing. Headless, it keeps the decoded image (retained) and its size.
class Texture2D : public Ref {
public:
    // Null when the image is null or empty.
    static Texture2D* createWithImage(Image* image, const std::string& key = "");

    bool initWithImage(Image* image);

    int getPixelsWide() const { return image_ ? image_->getWidth() : 0; }
    int getPixelsHigh() const { return image_ ? image_->getHeight() : 0; }
    Size getContentSize() const { return Size(static_cast<float>(getPixelsWide()), static_cast<float>(getPixelsHigh())); }
    bool hasAlpha() const { return image_ && image_->hasAlpha(); }
    Image* getImage() const { return image_.get(); }

    // The cache key: the full path for pictures loaded from files.
    const std::string& getPath() const { return path_; }
    void setPath(const std::string& path) { path_ = path; }

    Texture2D() = default;

private:
    RefPtr<Image> image_;
    std::string path_;
};

}  // namespace engine
