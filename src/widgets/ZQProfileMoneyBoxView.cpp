#include "widgets/ZQProfileMoneyBoxView.h"

#include "widgets/ZQMoneyLabel.h"
#include "widgets/ZQWidgetPictures.h"

#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/scene/Creation.h"

using engine::Size;

ZQProfileMoneyBoxView* ZQProfileMoneyBoxView::create() {
    return engine::createInitialised<ZQProfileMoneyBoxView>();
}

bool ZQProfileMoneyBoxView::init() {
    if (!YWNode::init()) {
        return false;
    }
    setContentSize(Size(ZQViewUtils::sizeForXSize(285), ZQViewUtils::sizeForXSize(60)));
    background_ = ZQWidgetPictures::spriteOf("icon/money_box_bg.png",
                                             Size(ZQViewUtils::sizeForXSize(284), ZQViewUtils::sizeForXSize(54)));
    float iconSide = ZQViewUtils::sizeForXSize(60);
    icon_ = ZQWidgetPictures::spriteOf("icon/test_money_icon.png", Size(iconSide, iconSide));
    moneyLabel_ = ZQMoneyLabel::createWithTTF("", ZQWidgetPictures::kDefaultFont, ZQViewUtils::fontSizeForSize(38));
    if (!background_ || !icon_ || !moneyLabel_) {
        return false;
    }
    ZQUtils::setHCenter(this, background_);
    ZQUtils::setVCenter(this, background_);
    addChild(background_);
    ZQUtils::setVCenter(this, icon_);
    addChild(icon_, 1);
    moneyLabel_->setDelegate(this);
    addChild(moneyLabel_, 1);
    didChangePosition(moneyLabel_);
    return true;
}

void ZQProfileMoneyBoxView::updateView(int64_t amount) {
    moneyLabel_->runAnimation(amount);
}

void ZQProfileMoneyBoxView::didChangePosition(ZQMoneyLabel* label) {
    ZQUtils::setNodeToTheRightOfNode(icon_, label, ZQViewUtils::sizeForXSize(10));
    ZQUtils::setVCenter(this, label);
}
