/*
 * Builds a captioned field on a stretchable picture and keeps picture and highlight fitted to the
 * field whenever its size changes. init sets the size first, then adds background, caption and
 * highlight, and fails if one of them cannot be made.
 */
#include "games/roulette/ZQRouletteScaleImageView.h"

#include "kit/YWScale9Sprite.h"
#include "table/ZQTablePictures.h"
#include "util/ZQUtils.h"

#include "engine/ui/CreateWith.h"

ZQRouletteScaleImageView* ZQRouletteScaleImageView::create(const engine::Size& size, const std::string& text,
                                                           float fontSize, const std::string& imageFile) {
    return engine::createWith<ZQRouletteScaleImageView>(
        [&](ZQRouletteScaleImageView* cell) { return cell->init(size, text, fontSize, imageFile); });
}

bool ZQRouletteScaleImageView::init(const engine::Size& size, const std::string& text, float fontSize,
                                    const std::string& imageFile) {
    if (!YWNode::init()) return false;
    setContentSize(size);
    background_ = ZQTablePictures::scale9Of(imageFile, size);
    if (!background_) return false;
    ZQUtils::setHCenter(this, background_);
    ZQUtils::setVCenter(this, background_);
    addChild(background_);
    return addCaption(text, fontSize, true) && addHighlight(false);
}

// init calls this before the background is made, hence the check. Later calls have to stretch the
// background too, or it would keep its old size.
void ZQRouletteScaleImageView::setContentSize(const engine::Size& size) {
    YWNode::setContentSize(size);
    if (background_) background_->setContentSize(size);
    layoutHighlight();
}

void ZQRouletteScaleImageView::runHighlightAnimationWhenWin() { runWinBlink(2.0f); }
