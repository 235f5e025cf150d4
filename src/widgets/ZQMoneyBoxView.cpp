#include "widgets/ZQMoneyBoxView.h"

#include "widgets/ZQMoneyLabel.h"
#include "widgets/ZQWidgetPictures.h"

#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/scene/Creation.h"

using engine::Size;

ZQMoneyBoxView* ZQMoneyBoxView::create() {
    return engine::createInitialised<ZQMoneyBoxView>();
}

bool ZQMoneyBoxView::init() {
    if (!YWNode::init()) {
        return false;
    }
    Size size(ZQViewUtils::sizeForXSize(200), ZQViewUtils::sizeForXSize(45));
    setContentSize(size);
    background_ = ZQWidgetPictures::spriteOf("icon/money_box_bg.png", size);
    float iconSide = ZQViewUtils::sizeForXSize(40);
    icon_ = ZQWidgetPictures::spriteOf("icon/test_money_icon.png", Size(iconSide, iconSide));
    moneyLabel_ = ZQMoneyLabel::createWithTTF("", ZQWidgetPictures::kDefaultFont, ZQViewUtils::fontSizeForSize(32));
    if (!background_ || !icon_ || !moneyLabel_) {
        return false;
    }
    background_->setVisible(false);
    addChild(background_);
    ZQUtils::setX(icon_, ZQViewUtils::sizeForXSize(5));
    ZQUtils::setVCenter(this, icon_);
    addChild(icon_, 1);
    moneyLabel_->setDelegate(this);
    addChild(moneyLabel_, 1);
    didChangePosition(moneyLabel_);
    return true;
}

void ZQMoneyBoxView::updateView(int64_t amount) {
    moneyLabel_->runAnimation(amount);
}

void ZQMoneyBoxView::didChangePosition(ZQMoneyLabel* label) {
    ZQUtils::setNodeToTheRightOfNode(icon_, label, ZQViewUtils::sizeForXSize(10));
    ZQUtils::setVCenter(this, label);
}
