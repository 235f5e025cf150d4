#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

// A textured rectangle. The texture rect (in texture pixels) gives the default content size; a
// different content size stretches the rect over it. Colour (Node::setColor) tints the picture.
// A sprite made without a texture is an empty placeholder that draws nothing.
class Sprite : public Node {
public:
    static Sprite* create();
    // Null when the file is missing or does not decode.
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    // Null for a null texture.
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);

    bool init() override;
    virtual bool initWithFile(const std::string& filename);
    virtual bool initWithFile(const std::string& filename, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);

    // Replaces the picture; the texture rect becomes the whole texture. False (picture kept) when the
    // file is missing or does not decode.
    bool setTexture(const std::string& filename);
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_.get(); }
    // The name the picture was loaded by ("" when made from a texture or empty).
    const std::string& getFileName() const { return fileName_; }
    // The texture cache key of the picture ("" when empty).
    std::string getTextureKey() const;

    // Also resets the content size to the rect's size.
    virtual void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return textureRect_; }

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedY() const { return flippedY_; }

    // Sprites that show a captured render texture name its snapshot ("" otherwise).
    void setSnapshotId(const std::string& snapshotId) { snapshotId_ = snapshotId; }
    const std::string& getSnapshotId() const { return snapshotId_; }

protected:
    bool loadTexture(const std::string& filename, const Rect* rect);

private:
    RefPtr<Texture2D> texture_;
    std::string fileName_;
    Rect textureRect_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    std::string snapshotId_;
};

}  // namespace engine
