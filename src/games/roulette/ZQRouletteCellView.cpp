/*
 * Builds a field's caption and highlight as child nodes and shows or hides the highlight through
 * its visibility. Both are placed from the field's content size at the moment they are added, so
 * the size has to be set first. The highlight is added after the caption to lie over it, and until
 * it exists the calls that switch or blink it do nothing.
 */
#include "games/roulette/ZQRouletteCellView.h"

#include "kit/YWLabel.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/scene/Actions.h"

namespace {

constexpr const char* kCaptionFont = "fonts/MyriadPro-BoldCond.otf";
constexpr int kWinBlinks = 3;

}  // namespace

void ZQRouletteCellView::setIsHighlight(bool isHighlight) {
    if (!highlightView_) return;
    // A running blink keeps toggling the visibility and would overwrite the state set next.
    highlightView_->stopAllActions();
    highlightView_->setVisible(isHighlight);
}

bool ZQRouletteCellView::getIsHighlight() const { return highlightView_ && highlightView_->isVisible(); }

bool ZQRouletteCellView::addCaption(const std::string& text, float fontSize, bool shifted) {
    captionLbl_ = YWLabel::createWithTTF(text, kCaptionFont, ZQViewUtils::fontSizeForSize(fontSize));
    if (!captionLbl_) return false;
    captionLbl_->sizeToFit();
    captionLbl_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Where the narrow caption font is missing the wider stand-in font would spill into the
    // neighbouring fields: the caption is scaled down to the field's width then.
    const float room = getContentSize().width - ZQViewUtils::sizeForMinScale(4);
    const float width = captionLbl_->getContentSize().width;
    // With room 40 and a caption 50 wide the scale is 0.8. A field narrower than the margin gives
    // no positive room, and the caption then keeps its full size.
    if (width > room && room > 0) captionLbl_->setScale(room / width);
    captionLbl_->setTextColor(engine::Color4B(255, 255, 255, 255));
    ZQUtils::setHCenter(this, captionLbl_);
    ZQUtils::setVCenter(this, captionLbl_);
    // Shifted after centring, which would otherwise overwrite the x position.
    if (shifted) ZQUtils::setX(captionLbl_, ZQUtils::getX(captionLbl_) - ZQViewUtils::sizeForXSize(2));
    addChild(captionLbl_);
    return true;
}

bool ZQRouletteCellView::addHighlight(bool visible) {
    highlightView_ = YWNode::create();
    if (!highlightView_) return false;
    highlightView_->setBackgroundColor(engine::Color4B(255, 254, 99, 178));
    layoutHighlight();
    highlightView_->setVisible(visible);
    addChild(highlightView_);
    return true;
}

// The size is copied, not bound: a field resized later needs this call again.
void ZQRouletteCellView::layoutHighlight() {
    if (!highlightView_) return;
    highlightView_->setContentSize(ZQUtils::sizeBiggerThanSize(getContentSize(), -ZQViewUtils::sizeForYSize(0.75f)));
    ZQUtils::setHCenter(this, highlightView_);
    ZQUtils::setVCenter(this, highlightView_);
}

void ZQRouletteCellView::runWinBlink(float duration) {
    if (!highlightView_) return;
    highlightView_->stopAllActions();
    // Lit before the blink starts, so that a hidden highlight also ends up lit.
    highlightView_->setVisible(true);
    highlightView_->runAction(engine::Blink::create(duration, kWinBlinks));
}
