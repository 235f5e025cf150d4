/*
 * Draws a bet chip whose width follows its amount: a currency icon, the amount to its right and a
 * stretched background behind both. setData stores the bet, the currency and the banker flag and
 * lays the chip out again; the single setters only store, so their values show at the next
 * setData. Visibility has two levels: the banker flag hides the three parts, while setVisible
 * works on the chip as a whole.
 */
#include "table/ZQReadyBetView.h"

#include "table/ZQTablePictures.h"

#include "kit/YWLabel.h"
#include "kit/YWScale9Sprite.h"
#include "engine/platform/Texture2D.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/ui/CreateWith.h"

namespace {

float x(float value) {
    return ZQViewUtils::sizeForXSize(value);
}

}  // namespace

ZQReadyBetView* ZQReadyBetView::create(const engine::Size& size) {
    return engine::createWith<ZQReadyBetView>([&](ZQReadyBetView* view) { return view->initWithSize(size); });
}

bool ZQReadyBetView::initWithSize(const engine::Size& size) {
    if (!YWNode::init()) {
        return false;
    }
    setContentSize(size);
    setCascadeOpacityEnabled(true);
    bgView_ = ZQTablePictures::scale9Of("icon/ready_bet_bg.png", engine::Size(x(98), x(26)));
    currencyIcon_ = ZQWidgetPictures::spriteOf("icon/money_icon.png", engine::Size(x(35), x(35)));
    betLbl_ = YWLabel::createWithTTF("", "fonts/MyriadPro-Semibold.otf", ZQViewUtils::fontSizeForSize(22));
    // A missing part fails the creation, which is why updateView uses all three unchecked.
    if (!bgView_ || !currencyIcon_ || !betLbl_) {
        return false;
    }
    ZQUtils::setHCenter(this, bgView_);
    ZQUtils::setVCenter(this, bgView_);
    addChild(bgView_);
    ZQUtils::setVCenter(this, currencyIcon_);
    ZQUtils::setX(currencyIcon_, x(-3));
    addChild(currencyIcon_);
    betLbl_->setTextColor(engine::Color4B(0, 0, 0, 255));
    addChild(betLbl_);
    return true;
}

void ZQReadyBetView::setData(int64_t bet, const std::string& currencyType, bool isOwner) {
    bet_ = bet;
    currencyType_ = currencyType;
    isOwner_ = isOwner;
    updateView();
}

void ZQReadyBetView::updateView() {
    const bool shown = !isOwner_;
    bgView_->setVisible(shown);
    betLbl_->setVisible(shown);
    currencyIcon_->setVisible(shown);
    if (!shown) {
        return;
    }
    betLbl_->setString(ZQUtils::formatWithComma(bet_));
    // The widths build on each other: text, then chip, then background. At a scale of 1, an amount
    // ending at 90 makes the chip 105 wide and the background 95.
    betLbl_->sizeToFit();
    ZQUtils::setNodeToTheRightOfNode(currencyIcon_, betLbl_, x(1));
    ZQUtils::setVCenter(this, betLbl_);
    ZQUtils::setY(betLbl_, ZQUtils::getY(betLbl_) + x(1));
    // Any currency other than "money" gets the test icon.
    ZQUtils::setImage(currencyIcon_, currencyType_ == "money" ? "icon/money_icon.png" : "icon/test_money_icon.png");
    ZQUtils::setVCenter(this, currencyIcon_);
    ZQUtils::setX(currencyIcon_, x(-3));
    ZQUtils::setWidth(this, ZQUtils::getMaxX(betLbl_) + x(15));
    ZQUtils::setWidth(bgView_, ZQUtils::getWidth(this) - x(10));
    // Centring depends on the widths just set, so it has to follow them.
    ZQUtils::setHCenter(this, bgView_);
    ZQUtils::setVCenter(this, bgView_);
    ZQUtils::setY(bgView_, ZQUtils::getY(bgView_) - x(1));
}

void ZQReadyBetView::forceInvisibleReadyBet() {
    isForceInvisible_ = true;
    // Goes to the base class directly; the override would give the same result now that the flag
    // is set.
    YWNode::setVisible(false);
}

void ZQReadyBetView::setVisible(bool visible) {
    YWNode::setVisible(isForceInvisible_ ? false : visible);
}
