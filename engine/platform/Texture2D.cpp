/*
 * Builds a texture around an image: creation either hands back an autoreleased texture with its
 * path set, or deletes the unusable object and returns null.
 */
#include "engine/platform/Texture2D.h"

namespace engine {

Texture2D* Texture2D::createWithImage(Image* image, const std::string& key) {
    auto* texture = new Texture2D();
    if (!texture->initWithImage(image)) {
        delete texture;
        return nullptr;
    }
    texture->setPath(key);
    texture->autorelease();
    return texture;
}

bool Texture2D::initWithImage(Image* image) {
    if (!image || image->getWidth() <= 0 || image->getHeight() <= 0) return false;
    image_.reset(image);
    return true;
}

}  // namespace engine
