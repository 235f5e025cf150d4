#pragma once

#include "games/roulette/ZQRouletteCellView.h"

#include "engine/base/Value.h"

class YWSprite;

// The field of one number 1 to 36: a red or black plate with the number. It starts lit; the tables
// switch it off right after making it.
class ZQRouletteNumberView : public ZQRouletteCellView {
public:
    // Opaque black chooses the black plate, any other colour the red one.
    static ZQRouletteNumberView* create(const engine::Size& size, const engine::Value& text,
                                        const engine::Color4B& color, int fontSize);

    // Lights the field and blinks it three times in 3 s; it stays lit afterwards.
    void runHighlightAnimationWhenWin();

    YWSprite* getPlate() const { return plate_; }

private:
    bool init(const engine::Size& size, const engine::Value& text, const engine::Color4B& color, int fontSize);

    YWSprite* plate_ = nullptr;
};
