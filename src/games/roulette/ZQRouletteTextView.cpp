/*
 * Builds a betting field in layers: a stretched frame of the field's size and a fill colour, then
 * the caption and the highlight from the helpers of the shared cell class.
 */
#include "games/roulette/ZQRouletteTextView.h"

#include "kit/YWScale9Sprite.h"
#include "table/ZQTablePictures.h"

#include "engine/ui/CreateWith.h"

ZQRouletteTextView* ZQRouletteTextView::create(const engine::Size& size, const engine::Value& text,
                                               const engine::Color4B& fillColor, int fontSize) {
    return engine::createWith<ZQRouletteTextView>(
        [&](ZQRouletteTextView* cell) { return cell->init(size, text, fillColor, fontSize); });
}

bool ZQRouletteTextView::init(const engine::Size& size, const engine::Value& text, const engine::Color4B& fillColor,
                              int fontSize) {
    if (!YWNode::init()) return false;
    setContentSize(size);
    frame_ = ZQTablePictures::scale9Of("icon/yellow_rect.png", size);
    if (!frame_) return false;
    addChild(frame_);
    setBackgroundColor(fillColor);
    // A caption that fails stops the chain, so no highlight is added and init fails.
    return addCaption(text.asString(), static_cast<float>(fontSize), false) && addHighlight(false);
}
