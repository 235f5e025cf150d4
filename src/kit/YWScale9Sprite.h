#pragma once

#include "engine/ui/Scale9Sprite.h"

#include <string>

// A stretchable (nine-part) picture positioned by its lower-left corner; its size is its content size.
class YWScale9Sprite : public engine::Scale9Sprite {
public:
    ~YWScale9Sprite() override;

    // The whole file, cap insets in the middle third of each side.
    static YWScale9Sprite* create(const std::string& file);
    // A texture rectangle of the file with cap insets in picture pixels.
    static YWScale9Sprite* create(const std::string& file, const engine::Rect& rect, const engine::Rect& capInsets);
};
