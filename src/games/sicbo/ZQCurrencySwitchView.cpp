/*
 * Keeps one currency string and derives the icon and the bubble's title from it in updateView,
 * which also brings up the bubble. A tap and setCurrencyType both change the string and go through
 * updateView; only a tap then calls the delegate. The bubble is a separate node that showTip
 * attaches and a delayed action on the switch detaches, so the same node is used again each time.
 */
#include "games/sicbo/ZQCurrencySwitchView.h"

#include "engine/scene/Actions.h"
#include "engine/scene/Creation.h"
#include "engine/scene/Director.h"
#include "games/sicbo/ZQCurrencySwitchViewDelegate.h"
#include "games/common/ZQSicboLabels.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

namespace {

float m(float value) { return ZQViewUtils::sizeForMinScale(value); }

}  // namespace

ZQCurrencySwitchView* ZQCurrencySwitchView::create(const engine::Size& size, const std::string& currencyType) {
    return engine::createInitialised<ZQCurrencySwitchView>(size, currencyType);
}

ZQCurrencySwitchView::~ZQCurrencySwitchView() {
    if (tip_) tip_->release();
}

bool ZQCurrencySwitchView::init(const engine::Size& size, const std::string& currencyType) {
    if (!YWNode::init()) return false;
    setContentSize(size);
    currencyType_ = currencyType;
    icon_ = ZQWidgetPictures::spriteOf("icon/money_icon.png", engine::Size(m(54), m(54)));
    tip_ = YWNode::create();
    if (!icon_ || !tip_) return false;
    tip_->retain();
    icon_->setName("currency_switch");
    addChild(icon_);
    ZQUtils::setX(icon_, 0);
    ZQUtils::setVCenter(this, icon_);
    ZQUtils::addTapForNode(icon_, engine::Director::getInstance()->getEventDispatcher(),
                           [this](engine::Touch* touch, engine::Event* event) { return iconPressed(touch, event); });

    tip_->setContentSize(engine::Size(m(179), m(82)));
    YWSprite* bubble = ZQWidgetPictures::spriteOf("icon/currency_switch_bg.png", tip_->getContentSize());
    titleLbl_ = ZQSicboLabels::fitted("Chơi bằng", ZQSicboLabels::kCondensed, 28);
    YWLabel* hint = ZQSicboLabels::fitted("Bấm vào để đổi", ZQSicboLabels::kItalic, 20);
    if (!bubble) return false;
    // The hint starts at 50 and keeps 6 free on the right: 179 - 50 - 6 leaves 123 for its width.
    ZQSicboLabels::shrinkToFit(hint, tip_->getContentSize().width - m(50 + 6), m(28));
    tip_->addChild(bubble);
    tip_->addChild(titleLbl_);
    tip_->addChild(hint);
    ZQUtils::setPosition(hint, m(50), m(10));
    ZQUtils::setX(tip_, m(50));
    ZQUtils::setVCenter(this, tip_);
    // Comes last because it uses the icon, the title and the bubble, and it also attaches the
    // bubble for the first time.
    updateView();
    return true;
}

bool ZQCurrencySwitchView::iconPressed(engine::Touch*, engine::Event*) {
    if (!getIsEnable()) return true;
    // Anything other than "money" flips to "money", not just "test_money".
    currencyType_ = currencyType_ == "money" ? "test_money" : "money";
    updateView();
    if (delegate_) delegate_->didSwitchCurrency(this, currencyType_);
    return true;
}

void ZQCurrencySwitchView::setCurrencyType(const std::string& currencyType) {
    currencyType_ = currencyType;
    updateView();
}

void ZQCurrencySwitchView::updateView() {
    const bool real = currencyType_ == "money";
    titleLbl_->setString(real ? "Chơi bằng GEM" : "Chơi bằng Xu");
    // Back to 28 for each text, so that the fit starts from the full size and not from the size of
    // the last title.
    titleLbl_->setFontSize(ZQViewUtils::fontSizeForSize(28));
    titleLbl_->sizeToFit();
    ZQSicboLabels::shrinkToFit(titleLbl_, tip_->getContentSize().width - m(34 + 6), m(36));
    ZQUtils::setX(titleLbl_, m(34));
    ZQUtils::setY(titleLbl_, getContentSize().height - m(10) - ZQUtils::getHeight(titleLbl_));
    iconFile_ = real ? "icon/money_icon.png" : "icon/test_money_icon.png";
    ZQUtils::setImage(icon_, iconFile_);
    showTip();
}

void ZQCurrencySwitchView::showTip() {
    // Restarts the 2 s: with a second tap 1 s after the first, the bubble goes 3 s after the
    // first. It stops every action on the switch, so one started from outside ends here too.
    stopAllActions();
    if (!tip_->getParent()) addChild(tip_);
    runAction(engine::Sequence::create(engine::DelayTime::create(kTipSeconds),
                                       engine::CallFunc::create([this] { hideTip(); }), nullptr));
}

void ZQCurrencySwitchView::hideTip() { tip_->removeFromParent(); }
