/*
 * Builds a panel with a title, two tab buttons and two lists that share one place, one of them
 * shown at a time. Both lists are created together with the panel, so a tab switch changes
 * visibility and button pictures and rebuilds nothing. The tap handlers go through selectTab,
 * which keeps selectedTab_, the pictures and the visible list in step. If a button, a list or the
 * title can't be created, initWithSize returns false before anything is placed.
 */
#include "shop/history/ZQMoneyHistoryView.h"

#include "shop/ZQShopViews.h"
#include "shop/history/ZQMoneyHistoryListView.h"

#include "kit/YWLabel.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"

#include "engine/scene/Director.h"
#include "engine/ui/CreateWith.h"

using engine::Size;

ZQMoneyHistoryView* ZQMoneyHistoryView::create(const Size& size) {
    return engine::createWith<ZQMoneyHistoryView>([&](ZQMoneyHistoryView* view) { return view->initWithSize(size); });
}

bool ZQMoneyHistoryView::initWithSize(const Size& size) {
    if (!ZQModalView::initWithSize(size)) return false;
    YWNode* content = getContentNode();
    YWLabel* title = ZQShopViews::addTitle(content, "LỊCH SỬ GIAO DỊCH", 40);
    const Size tabSize = ZQShopViews::buttonSize(212, 56);
    purchaseBtn_ = ZQShopViews::createTabButton(tabSize, "NẠP TIỀN", ZQShopViews::kSelectedTabFile, nullptr);
    paymentBtn_ = ZQShopViews::createTabButton(tabSize, "DOI THUONG", ZQShopViews::kTabFile, nullptr);
    paymentList_ = ZQMoneyHistoryListView::create(ZQMoneyHistoryViewStatePayment);
    purchaseList_ = ZQMoneyHistoryListView::create(ZQMoneyHistoryViewStatePurchase);
    if (!title || !purchaseBtn_ || !paymentBtn_ || !paymentList_ || !purchaseList_) return false;
    // Y grows upward, so the gap of 30 design units and the button's own height are both taken off
    // the title's y; without the height the button would reach up into the title.
    const float buttonY = ZQUtils::getY(title) - ZQViewUtils::sizeForYSize(30) - tabSize.height;
    ZQUtils::setPosition(purchaseBtn_, ZQViewUtils::sizeForXSize(266), buttonY);
    ZQUtils::setPaddingRight(content, paymentBtn_, ZQViewUtils::sizeForXSize(266));
    ZQUtils::setY(paymentBtn_, buttonY);
    content->addChild(purchaseBtn_);
    content->addChild(paymentBtn_);
    // Both lists get the same position and lie over each other, so one of them has to be hidden.
    for (ZQMoneyHistoryListView* list : {paymentList_, purchaseList_}) {
        ZQUtils::setHCenter(content, list);
        ZQUtils::setY(list, buttonY - ZQViewUtils::sizeForYSize(10) - ZQUtils::getHeight(list));
        content->addChild(list);
    }
    // The opening state is set by hand: selectedTab_ is already 0, so selectTab(0) would return
    // without doing anything.
    paymentList_->setVisible(false);
    selectedTab_ = 0;
    setBtnSelected(purchaseBtn_);
    setBtnNotSelected(paymentBtn_);
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    ZQUtils::addTapForNode(purchaseBtn_, dispatcher,
                           [this](engine::Touch* t, engine::Event* e) { return purchasePressed(t, e); });
    ZQUtils::addTapForNode(paymentBtn_, dispatcher,
                           [this](engine::Touch* t, engine::Event* e) { return paymentPressed(t, e); });
    return true;
}

void ZQMoneyHistoryView::setBtnSelected(ZQBtn* button) { ZQShopViews::setTabPicture(button, true); }

void ZQMoneyHistoryView::setBtnNotSelected(ZQBtn* button) { ZQShopViews::setTabPicture(button, false); }

// From tab 0, selectTab(1) makes purchases false: paymentBtn_ gets the selected picture and
// paymentList_ becomes the visible list. Tapping the open tab again changes nothing.
void ZQMoneyHistoryView::selectTab(int tab) {
    if (tab == selectedTab_) return;
    const bool purchases = tab == 0;
    setBtnSelected(purchases ? purchaseBtn_ : paymentBtn_);
    setBtnNotSelected(purchases ? paymentBtn_ : purchaseBtn_);
    purchaseList_->setVisible(purchases);
    paymentList_->setVisible(!purchases);
    selectedTab_ = tab;
}

bool ZQMoneyHistoryView::purchasePressed(engine::Touch*, engine::Event*) {
    selectTab(0);
    return true;
}

bool ZQMoneyHistoryView::paymentPressed(engine::Touch*, engine::Event*) {
    selectTab(1);
    return true;
}
