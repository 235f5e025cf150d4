#pragma once

#include "games/roulette/ZQRouletteCellView.h"

#include <string>

class YWScale9Sprite;

// A field drawn on a stretchable picture with a caption: the zero and the red and black fields.
class ZQRouletteScaleImageView : public ZQRouletteCellView {
public:
    static ZQRouletteScaleImageView* create(const engine::Size& size, const std::string& text, float fontSize,
                                            const std::string& imageFile);

    // Resizes the picture and the highlight with the field.
    void setContentSize(const engine::Size& size) override;
    // Lights the field and blinks it three times in 2 s; it stays lit afterwards.
    void runHighlightAnimationWhenWin();

    YWScale9Sprite* getBackground() const { return background_; }

private:
    bool init(const engine::Size& size, const std::string& text, float fontSize, const std::string& imageFile);

    YWScale9Sprite* background_ = nullptr;
};
