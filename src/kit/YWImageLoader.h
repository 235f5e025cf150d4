#pragma once

#include <functional>
#include <string>

namespace engine {
class Texture2D;
}

// The seam through which widget-kit sprites get remote pictures: the picture manager installs a
// loader (YWSprite::setImageLoader) that fetches the address, through its cache, and calls `done` on
// the main thread with the picture, or with null when it could not be loaded.
using YWImageLoadDone = std::function<void(engine::Texture2D* texture)>;
using YWImageLoader = std::function<void(const std::string& url, YWImageLoadDone done)>;
