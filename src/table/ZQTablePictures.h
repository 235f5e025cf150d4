#pragma once

#include "engine/base/Types.h"

#include <string>

class YWScale9Sprite;

// Nine-part pictures of the table views. A packaged picture that is missing gives an empty nine-part
// sprite of the asked size, so that a view keeps its layout.
class ZQTablePictures {
public:
    static YWScale9Sprite* scale9Of(const std::string& file, const engine::Size& size);
    static YWScale9Sprite* scale9Of(const std::string& file, const engine::Rect& rect, const engine::Rect& capInsets,
                                    const engine::Size& size);
};
