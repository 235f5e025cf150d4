#pragma once

#include "engine/ui/Sprite.h"

namespace engine {

// A sprite drawn in nine parts: the corners keep their size and the edges and centre stretch to the
// preferred size. Cap insets are the centre part, in the texture rect's pixels; a zero rect means the
// middle third of each side.
class Scale9Sprite : public Sprite {
public:
    static Scale9Sprite* create();
    // Null when the file is missing or does not decode.
    static Scale9Sprite* create(const std::string& filename);
    static Scale9Sprite* create(const Rect& capInsets, const std::string& filename);
    static Scale9Sprite* create(const std::string& filename, const Rect& rect, const Rect& capInsets);
    static Scale9Sprite* createWithTexture(Texture2D* texture, const Rect& rect, const Rect& capInsets);

    bool initWithFile(const std::string& filename, const Rect& rect, const Rect& capInsets);
    bool initWithTexture(Texture2D* texture, const Rect& rect, const Rect& capInsets);

    void setCapInsets(const Rect& capInsets) { capInsets_ = capInsets; }
    const Rect& getCapInsets() const { return capInsets_; }
    // The cap insets in effect: the given ones or the middle third of the texture rect.
    Rect getEffectiveCapInsets() const;
    // The preferred size is the content size.
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return getContentSize(); }
    // The texture rect's size.
    const Size& getOriginalSize() const { return getTextureRect().size; }

private:
    Rect capInsets_;
};

}  // namespace engine
