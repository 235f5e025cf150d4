#pragma once

#include "engine/base/Types.h"

#include <string>

class YWSprite;

// Pictures and fonts shared by the client's widgets. A packaged picture that is missing gives an empty
// sprite of the asked size rather than no node, so that a panel keeps its layout and its hit areas.
class ZQWidgetPictures {
public:
    static constexpr const char* kDefaultFont = "fonts/MyriadPro-Cond.otf";
    static constexpr const char* kDimBackground = "icon/transparent_black_bg.png";

    static YWSprite* spriteOf(const std::string& file, const engine::Size& size);
    // The same, named after the file, so that a missing picture's stand-in can be told apart.
    static YWSprite* namedSpriteOf(const std::string& file, const engine::Size& size);
    // The packaged picture of a sprite made by namedSpriteOf; the size stays. A missing picture leaves
    // the sprite without picture (never the one shown before), named after the file.
    static void setNamedPicture(YWSprite* sprite, const std::string& file);
};
