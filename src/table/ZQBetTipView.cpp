/*
 * Builds the balloon from a stretchable body, a head picture, a label and a currency icon, and
 * lays it out again for each bet. Creation only places the parts provisionally, with the head at
 * the right edge and the label empty. updateView then sets the text and works leftward from the
 * fixed head, so it has to run before the tip shows an amount.
 */
#include "table/ZQBetTipView.h"

#include "table/ZQTablePictures.h"

#include "kit/YWLabel.h"
#include "kit/YWScale9Sprite.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/platform/Texture2D.h"
#include "engine/ui/CreateWith.h"

#include <algorithm>

namespace {

float v(float value) {
    return ZQViewUtils::sizeForYSize(value);
}

}  // namespace

ZQBetTipView* ZQBetTipView::create(const std::string& currencyType) {
    return engine::createWith<ZQBetTipView>([&](ZQBetTipView* view) { return view->initWithCurrency(currencyType); });
}

bool ZQBetTipView::initWithCurrency(const std::string& currencyType) {
    if (!YWNode::init()) {
        return false;
    }
    setContentSize(engine::Size(v(245), v(112)));
    body_ = ZQTablePictures::scale9Of("icon/bet_slider_tip_sprite.png", engine::Rect(0, 0, 112, 112),
                                      engine::Rect(30, 0, 82, 112), engine::Size(v(112), v(112)));
    head_ = ZQWidgetPictures::spriteOf("icon/bet_slider_tip_head.png", engine::Size(v(60), v(112)));
    amountLbl_ = YWLabel::createWithTTF("", "fonts/MyriadPro-Bold.otf", ZQViewUtils::fontSizeForSize(32));
    // Only the exact text "money" gets the money icon; any other currency type gets the test money
    // one.
    currencyIcon_ = ZQWidgetPictures::spriteOf(
        currencyType == "money" ? "icon/money_icon.png" : "icon/test_money_icon.png", engine::Size(v(27), v(27)));
    // One missing part fails the creation, which is why updateView uses all four without null
    // checks.
    if (!body_ || !head_ || !amountLbl_ || !currencyIcon_) {
        return false;
    }
    ZQUtils::setX(body_, 0);
    ZQUtils::setVCenter(this, body_);
    addChild(body_);
    ZQUtils::setPaddingRight(this, head_, 0);
    ZQUtils::setVCenter(this, head_);
    addChild(head_);
    amountLbl_->setTextColor(engine::Color4B(0, 0, 0, 255));
    amountLbl_->sizeToFit();
    ZQUtils::setVCenter(this, amountLbl_);
    addChild(amountLbl_);
    ZQUtils::setX(currencyIcon_, v(20));
    ZQUtils::setVCenter(this, currencyIcon_);
    addChild(currencyIcon_);
    return true;
}

void ZQBetTipView::updateView(int64_t bet) {
    amountLbl_->setString(ZQUtils::formatWithComma(bet));
    amountLbl_->sizeToFit();
    // Short amounts keep a minimum width, so the body is never narrower than v(60) + v(27) +
    // v(40).
    ZQUtils::setWidth(amountLbl_, std::max(ZQUtils::getWidth(amountLbl_), v(60)));
    ZQUtils::setVCenter(this, amountLbl_);
    // The order matters: the label needs its final width before it is set against the head, and
    // the icon is then set against the placed label.
    ZQUtils::setNodeToTheLeftOfNode(head_, amountLbl_, 0);
    ZQUtils::setNodeToTheLeftOfNode(amountLbl_, currencyIcon_, v(10));
    // Of the v(40), v(10) is the gap between icon and label and the rest is body left of the icon.
    body_->setContentSize(
        engine::Size(ZQUtils::getWidth(amountLbl_) + ZQUtils::getWidth(currencyIcon_) + v(40), v(112)));
    ZQUtils::setNodeToTheLeftOfNode(head_, body_, 0);
}
