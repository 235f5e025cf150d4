/*
 * Builds the store's two tabs and keeps both alive while only the selected one is in the node
 * tree. The buttons' tap handlers go through selectTab, which swaps the views and the button
 * pictures together. The card tab reports a finished redemption through finishPayment, which
 * removes the store. The retains in initWithSize are paired with the releases in the destructor.
 */
#include "shop/cashout/ZQPaymentView.h"

#include "shop/ZQShopViews.h"
#include "shop/cashout/ZQPaymentCardsView.h"
#include "shop/cashout/ZQPaymentRuleView.h"

#include "kit/YWLabel.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"

#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/ui/CreateWith.h"

using engine::Size;

void ZQPaymentView::showPaymentView() {
    if (ZQPaymentView* view = create(engine::Director::getInstance()->getVisibleSize())) view->display();
}

ZQPaymentView* ZQPaymentView::create(const Size& size) {
    return engine::createWith<ZQPaymentView>([&](ZQPaymentView* view) { return view->initWithSize(size); });
}

bool ZQPaymentView::initWithSize(const Size& size) {
    if (!ZQModalView::initWithSize(size)) return false;
    YWNode* content = getContentNode();
    YWLabel* title = ZQShopViews::addTitle(content, "CỬA HÀNG", 20);
    ruleBtn_ = ZQShopViews::createTabButton(ZQShopViews::buttonSize(190, 56), "MỨC VIP", ZQShopViews::kSelectedTabFile,
                                            nullptr);
    cardBtn_ = ZQShopViews::createTabButton(ZQShopViews::buttonSize(200, 56), "ĐỔI THẺ", ZQShopViews::kSelectedTabFile,
                                            nullptr);
    ruleView_ = ZQPaymentRuleView::create();
    cardsView_ = ZQPaymentCardsView::create();
    if (!title || !ruleBtn_ || !cardBtn_ || !ruleView_ || !cardsView_) {
        // Neither view is retained yet, so the pointers are cleared to stop the destructor from
        // releasing what the store does not hold.
        ruleView_ = nullptr;
        cardsView_ = nullptr;
        return false;
    }
    // Needed because the tab that is not shown has no parent to keep it alive.
    ruleView_->retain();
    cardsView_->retain();
    cardsView_->setDelegate(this);

    // Y grows upwards: the buttons' top edge lies 30 units below the title, and each tab view's
    // top edge meets the buttons' bottom edge.
    const float rowTop = ZQUtils::getY(title) - ZQViewUtils::sizeForYSize(30);
    ZQUtils::setX(ruleBtn_, ZQViewUtils::sizeForXSize(19.5f));
    // The card button is set by its right edge, at 959.5 units, so its width has to be subtracted.
    ZQUtils::setX(cardBtn_, ZQViewUtils::sizeForXSize(959.5f) - ZQUtils::getWidth(cardBtn_));
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    for (ZQBtn* button : {ruleBtn_, cardBtn_}) {
        ZQUtils::setY(button, rowTop - ZQUtils::getHeight(button));
        content->addChild(button);
    }
    ZQUtils::addTapForNode(ruleBtn_, dispatcher, [this](engine::Touch* t, engine::Event* e) { return rulePressed(t, e); });
    ZQUtils::addTapForNode(cardBtn_, dispatcher, [this](engine::Touch* t, engine::Event* e) { return cardPressed(t, e); });
    const float rowBottom = ZQUtils::getY(ruleBtn_);
    for (YWNode* view : {static_cast<YWNode*>(ruleView_), static_cast<YWNode*>(cardsView_)}) {
        ZQUtils::setHCenter(content, view);
        ZQUtils::setY(view, rowBottom - ZQUtils::getHeight(view));
    }
    // selectTab ignores the tab that is already selected, and selectedTab_ starts as the rule tab.
    // Naming the other one first makes the call below do its work.
    selectedTab_ = kCardTab;
    selectTab(kRuleTab);
    return true;
}

ZQPaymentView::~ZQPaymentView() {
    // The card tab outlives the store while its request is out; its answer must not reach the store.
    if (cardsView_) {
        cardsView_->setDelegate(nullptr);
        cardsView_->release();
    }
    if (ruleView_) ruleView_->release();
}

void ZQPaymentView::setBtnSelected(ZQBtn* button) { ZQShopViews::setTabPicture(button, true); }

void ZQPaymentView::setBtnNotSelected(ZQBtn* button) { ZQShopViews::setTabPicture(button, false); }

// The early return also keeps a view that is already a child from being added again.
void ZQPaymentView::selectTab(int tab) {
    if (tab == selectedTab_) return;
    const bool cards = tab == kCardTab;
    setBtnSelected(cards ? cardBtn_ : ruleBtn_);
    setBtnNotSelected(cards ? ruleBtn_ : cardBtn_);
    YWNode* shown = cards ? static_cast<YWNode*>(cardsView_) : static_cast<YWNode*>(ruleView_);
    YWNode* hidden = cards ? static_cast<YWNode*>(ruleView_) : static_cast<YWNode*>(cardsView_);
    getContentNode()->addChild(shown);
    // Without cleanup, the hidden view keeps its listeners and running actions for when it is
    // shown again. The store's own retain keeps it from being destroyed here.
    hidden->removeFromParentAndCleanup(false);
    shown->setVisible(true);
    hidden->setVisible(false);
    selectedTab_ = tab;
}

bool ZQPaymentView::cardPressed(engine::Touch*, engine::Event*) {
    selectTab(kCardTab);
    return true;
}

bool ZQPaymentView::rulePressed(engine::Touch*, engine::Event*) {
    selectTab(kRuleTab);
    return true;
}

// Removal can drop the last outside reference to the store, whose destructor releases the card tab
// that is making this call. The local reference delays that until removeFromParent has returned.
void ZQPaymentView::finishPayment(ZQPaymentCardsView*) {
    engine::RefPtr<ZQPaymentView> self(this);
    removeFromParent();
}
