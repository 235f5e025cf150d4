#pragma once

#include "games/roulette/ZQRouletteCellView.h"

#include "engine/base/Value.h"

class YWScale9Sprite;

// A framed field with a caption: the halves, dozens, even and odd, and the three columns.
class ZQRouletteTextView : public ZQRouletteCellView {
public:
    static ZQRouletteTextView* create(const engine::Size& size, const engine::Value& text,
                                      const engine::Color4B& fillColor, int fontSize);

    YWScale9Sprite* getFrame() const { return frame_; }

private:
    bool init(const engine::Size& size, const engine::Value& text, const engine::Color4B& fillColor, int fontSize);

    YWScale9Sprite* frame_ = nullptr;
};
