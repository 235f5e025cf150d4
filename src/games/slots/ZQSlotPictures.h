#pragma once

#include "engine/base/Types.h"

#include <string>

class YWSprite;
class ZQBtn;

// The pictures of the slot views, from the package or (remote) from the server's HTTP base through
// the picture cache. A packaged picture that is missing gives an empty sprite of the asked size named
// after the file, so a view keeps its layout and its stand-in can be told apart.
class ZQSlotPictures {
public:
    static YWSprite* sprite(const std::string& file, const engine::Size& size, bool remote = false);
    // The picture of a sprite made by sprite(); the size stays. A packaged picture that is missing
    // leaves the sprite without picture, named after the file.
    static void setPicture(YWSprite* sprite, const std::string& file, bool remote = false);
    // A button without title over the picture.
    static ZQBtn* button(const engine::Size& size, const std::string& file, bool remote = false);
    static void setButtonPicture(ZQBtn* button, const std::string& file, bool remote = false);
    // "name.png" → "name_i.png": the inactive look of a control.
    static std::string inactive(const std::string& file);
};
