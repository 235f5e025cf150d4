/*
 * Builds a money box from a Layout and passes amounts on to its label. init supplies the default
 * numbers to initWithLayout, which a derived box can call with its own. The label reports back
 * through didChangePosition when its size has been fitted, and the box then sets it beside the
 * icon. updateView uses the label unchecked, so it needs a box whose init succeeded.
 */
#include "widgets/ZQMoneyBoxView.h"

#include "widgets/ZQMoneyLabel.h"
#include "widgets/ZQWidgetPictures.h"

#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/scene/Creation.h"

using engine::Size;

namespace {

// Heights use the horizontal ratio too, so the box and its pictures scale by one ratio.
Size sizeOf(float width, float height) {
    return Size(ZQViewUtils::sizeForXSize(width), ZQViewUtils::sizeForXSize(height));
}

}  // namespace

ZQMoneyBoxView* ZQMoneyBoxView::create() {
    return engine::createInitialised<ZQMoneyBoxView>();
}

bool ZQMoneyBoxView::init() {
    return initWithLayout({200, 45, 200, 45, false, 40, 5, 32});
}

bool ZQMoneyBoxView::initWithLayout(const Layout& layout) {
    if (!YWNode::init()) {
        return false;
    }
    setContentSize(sizeOf(layout.width, layout.height));
    background_ = ZQWidgetPictures::spriteOf("icon/money_box_bg.png",
                                             sizeOf(layout.backgroundWidth, layout.backgroundHeight));
    icon_ = ZQWidgetPictures::spriteOf("icon/test_money_icon.png", sizeOf(layout.iconSide, layout.iconSide));
    moneyLabel_ = ZQMoneyLabel::createWithTTF("", ZQWidgetPictures::kDefaultFont,
                                              ZQViewUtils::fontSizeForSize(layout.fontSize));
    if (!background_ || !icon_ || !moneyLabel_) {
        return false;
    }
    background_->setVisible(layout.backgroundVisible);
    ZQUtils::setHCenter(this, background_);
    ZQUtils::setVCenter(this, background_);
    addChild(background_);
    ZQUtils::setX(icon_, ZQViewUtils::sizeForXSize(layout.iconX));
    ZQUtils::setVCenter(this, icon_);
    addChild(icon_, 1);
    // The label reports no position on creation, so the direct call below places it the first
    // time.
    moneyLabel_->setDelegate(this);
    addChild(moneyLabel_, 1);
    didChangePosition(moneyLabel_);
    return true;
}

void ZQMoneyBoxView::updateView(int64_t amount) {
    moneyLabel_->runAnimation(amount);
}

void ZQMoneyBoxView::didChangePosition(ZQMoneyLabel* label) {
    // The label's x derives from the icon's, so the icon has to be placed first.
    ZQUtils::setNodeToTheRightOfNode(icon_, label, ZQViewUtils::sizeForXSize(10));
    ZQUtils::setVCenter(this, label);
}
