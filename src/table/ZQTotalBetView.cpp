/*
 * Lays out a caption and an amount in one box whose width follows the amount. init makes the parts
 * and places the caption; updateBet places the amount and sets the box's width, so it completes
 * the layout. The background may be missing, the labels may not.
 */
#include "table/ZQTotalBetView.h"

#include "kit/YWLabel.h"
#include "kit/YWScale9Sprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/ui/CreateWith.h"

namespace {

float s(float value) { return ZQViewUtils::sizeForMinScale(value); }

}  // namespace

ZQTotalBetView* ZQTotalBetView::create() {
    return engine::createWith<ZQTotalBetView>([](ZQTotalBetView* view) { return view->init(); });
}

bool ZQTotalBetView::init() {
    if (!YWNode::init()) return false;
    engine::Size size(s(196), s(60));
    setContentSize(size);
    // The insets leave a 20-wide border on each side of the 196 x 60 picture, so widening the box
    // does not stretch its corners.
    background_ = YWScale9Sprite::create("icon/rect.png", engine::Rect(0, 0, 196, 60), engine::Rect(20, 20, 156, 20));
    captionLbl_ = YWLabel::createWithTTF("Đã Bet:", "fonts/MyriadPro-Cond.otf", ZQViewUtils::fontSizeForSize(32));
    amountLbl_ = YWLabel::createWithTTF("8", "fonts/MyriadPro-Regular.otf", ZQViewUtils::fontSizeForSize(32));
    if (!captionLbl_ || !amountLbl_) return false;
    if (background_) {
        background_->setContentSize(size);
        addChild(background_);
    }
    captionLbl_->setTextColor(engine::Color4B(77, 222, 247, 255));
    captionLbl_->sizeToFit();
    ZQUtils::setVCenter(this, captionLbl_);
    ZQUtils::setX(captionLbl_, s(5));
    addChild(captionLbl_);
    amountLbl_->setTextColor(engine::Color4B(255, 255, 255, 255));
    amountLbl_->sizeToFit();
    addChild(amountLbl_);
    return true;
}

void ZQTotalBetView::updateBet(int64_t amount) {
    amountLbl_->setString(ZQUtils::formatWithComma(amount));
    amountLbl_->sizeToFit();
    ZQUtils::setVCenter(this, amountLbl_);
    ZQUtils::setNodeToTheRightOfNode(captionLbl_, amountLbl_, s(5));
    // Measured after the amount is fitted and placed. An amount ending at 150 with a scaled margin
    // of 10 gives 160, so the box can also become narrower than its first width.
    float width = ZQUtils::getMaxX(amountLbl_) + s(10);
    ZQUtils::setWidth(this, width);
    if (background_) ZQUtils::setWidth(background_, width);
}
