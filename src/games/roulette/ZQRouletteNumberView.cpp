/*
 * Builds a number field from the back forward: background colour, plate picture, caption and
 * highlight. The colour passed in does double duty, as the background and as the choice between
 * the two plate pictures. init fails as soon as the plate, the caption or the highlight cannot be
 * added.
 */
#include "games/roulette/ZQRouletteNumberView.h"

#include "kit/YWSprite.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/ui/CreateWith.h"

ZQRouletteNumberView* ZQRouletteNumberView::create(const engine::Size& size, const engine::Value& text,
                                                   const engine::Color4B& color, int fontSize) {
    return engine::createWith<ZQRouletteNumberView>(
        [&](ZQRouletteNumberView* cell) { return cell->init(size, text, color, fontSize); });
}

bool ZQRouletteNumberView::init(const engine::Size& size, const engine::Value& text, const engine::Color4B& color,
                                int fontSize) {
    if (!YWNode::init()) return false;
    setContentSize(size);
    // Alpha counts as well: black that is not fully opaque gets the red plate.
    const bool black = color.r == 0 && color.g == 0 && color.b == 0 && color.a == 255;
    // The plate's colour under the plate, for a screen where the picture is missing.
    setBackgroundColor(engine::Color4B(color.r, color.g, color.b, 255));
    plate_ = ZQWidgetPictures::spriteOf(black ? "icon/solid_black_rect.png" : "icon/solid_red_rect.png", size);
    if (!plate_) return false;
    addChild(plate_);
    return addCaption(text.asString(), static_cast<float>(fontSize), true) && addHighlight(true);
}

void ZQRouletteNumberView::runHighlightAnimationWhenWin() { runWinBlink(3.0f); }
