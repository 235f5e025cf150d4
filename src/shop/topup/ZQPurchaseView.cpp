/*
 * Builds the top-up panel with its tab buttons and three tab views, and shows one view at a time.
 * initWithSize creates and retains all three, then picks the opening tab; after that each button
 * press goes through selectTab, which attaches the chosen view and detaches the others. The two
 * card forms report success to the panel as their delegate, and it then removes itself. The
 * destructor clears those delegates before it releases the views.
 */
#include "shop/topup/ZQPurchaseView.h"

#include "shop/ZQShopViews.h"
#include "shop/topup/ZQIAPView.h"
#include "shop/topup/ZQPurchaseCardGameView.h"
#include "shop/topup/ZQPurchaseFormView.h"

#include "kit/YWLabel.h"
#include "util/ZQSoundUtils.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"

#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/ui/CreateWith.h"

using engine::Size;

void ZQPurchaseView::showPurchaseView(ZQModalViewDelegate* delegate) {
    ZQPurchaseView* view = create(engine::Director::getInstance()->getVisibleSize());
    if (!view) return;
    // Set before display, so the delegate is in place by the time the panel is on screen.
    view->setModalViewDelegate(delegate);
    view->display();
}

ZQPurchaseView* ZQPurchaseView::create(const Size& size) {
    return engine::createWith<ZQPurchaseView>([&](ZQPurchaseView* view) { return view->initWithSize(size); });
}

bool ZQPurchaseView::initWithSize(const Size& size) {
    if (!ZQModalView::initWithSize(size)) return false;
    YWNode* content = getContentNode();
    YWLabel* title = ZQShopViews::addTitle(content, "NẠP GEM", 20);
    const Size tabSize = ZQShopViews::buttonSize(212, 56);
    cardBtn_ = ZQShopViews::createTabButton(tabSize, "THẺ", ZQShopViews::kSelectedTabFile, nullptr);
    inAppBtn_ = ZQShopViews::createTabButton(ZQShopViews::buttonSize(320, 56), "IN APP", ZQShopViews::kTabFile, nullptr);
    cardGameBtn_ = ZQShopViews::createTabButton(tabSize, "THẺ GAME", ZQShopViews::kTabFile, nullptr);
    cardForm_ = ZQPurchaseFormView::create();
    inAppList_ = ZQIAPView::create();
    cardGameForm_ = ZQPurchaseCardGameView::create();
    if (!title || !cardBtn_ || !inAppBtn_ || !cardGameBtn_ || !cardForm_ || !inAppList_ || !cardGameForm_) {
        // The views are not retained yet at this point. Clearing the pointers keeps the destructor
        // from releasing references that this panel never took.
        cardForm_ = nullptr;
        inAppList_ = nullptr;
        cardGameForm_ = nullptr;
        return false;
    }
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // The row of buttons starts 30 design units plus its own height below the title's y.
    const float buttonY = ZQUtils::getY(title) - ZQViewUtils::sizeForYSize(30) - tabSize.height;
    // The in-app button is placed first because the other two are positioned from it, one on each
    // side with a gap of 25.
    ZQUtils::setHCenter(content, inAppBtn_);
    ZQUtils::setNodeToTheRightOfNode(inAppBtn_, cardGameBtn_, ZQViewUtils::sizeForXSize(25));
    ZQUtils::setNodeToTheLeftOfNode(inAppBtn_, cardBtn_, ZQViewUtils::sizeForXSize(25));
    for (ZQBtn* button : {cardBtn_, inAppBtn_, cardGameBtn_}) {
        ZQUtils::setY(button, buttonY);
        content->addChild(button);
    }
    // Hidden whichever tab opens, but it still holds the middle place between the card buttons.
    inAppBtn_->setVisible(false);
    ZQUtils::addTapForNode(cardBtn_, dispatcher, [this](engine::Touch* t, engine::Event* e) { return purchasePressed(t, e); });
    ZQUtils::addTapForNode(inAppBtn_, dispatcher, [this](engine::Touch* t, engine::Event* e) { return inappPressed(t, e); });
    ZQUtils::addTapForNode(cardGameBtn_, dispatcher,
                           [this](engine::Touch* t, engine::Event* e) { return purchaseCardGamePressed(t, e); });

    for (YWNode* view : {static_cast<YWNode*>(cardForm_), static_cast<YWNode*>(inAppList_),
                         static_cast<YWNode*>(cardGameForm_)}) {
        // Only the selected view has a parent. Without this reference a view would be freed when a
        // tab switch detaches it; the destructor gives the reference back.
        view->retain();
        ZQUtils::setHCenter(content, view);
        // Puts the top edge of each view at the bottom of the button row, whatever the view's
        // height.
        ZQUtils::setY(view, buttonY - ZQUtils::getHeight(view));
    }
    cardForm_->setDelegate(this);
    cardGameForm_->setDelegate(this);

    // selectTab ignores the tab already selected. Starting from the one tab that is not opened
    // below makes the first call do its work.
    selectedTab_ = kCardGameTab;
    if (ZQSoundUtils::getInstance()->getMainLoadStatus()) {
        selectTab(kCardTab);
    } else {
        cardBtn_->setVisible(false);
        cardGameBtn_->setVisible(false);
        selectTab(kInAppTab);
    }
    return true;
}

ZQPurchaseView::~ZQPurchaseView() {
    // A form whose request is still out outlives the panel; its answer must not reach it.
    if (cardForm_) cardForm_->setDelegate(nullptr);
    if (cardGameForm_) cardGameForm_->setDelegate(nullptr);
    // Pairs with the retain in initWithSize. The pointers are null if init failed before that
    // loop.
    for (engine::Ref* view : {static_cast<engine::Ref*>(cardForm_), static_cast<engine::Ref*>(inAppList_),
                              static_cast<engine::Ref*>(cardGameForm_)}) {
        if (view) view->release();
    }
}

void ZQPurchaseView::setBtnSelected(ZQBtn* button) { ZQShopViews::setTabPicture(button, true); }

void ZQPurchaseView::setBtnNotSelected(ZQBtn* button) { ZQShopViews::setTabPicture(button, false); }

void ZQPurchaseView::selectTab(int tab) {
    // Without this test a second press on the same tab would add a view that already has a parent.
    if (tab == selectedTab_) return;
    // Both arrays must follow the values of the Tab enum, as the tab number is used as the index.
    ZQBtn* buttons[] = {cardBtn_, inAppBtn_, cardGameBtn_};
    YWNode* views[] = {cardForm_, inAppList_, cardGameForm_};
    for (int k = 0; k < 3; ++k) {
        if (k == tab) {
            setBtnSelected(buttons[k]);
            getContentNode()->addChild(views[k]);
        } else {
            setBtnNotSelected(buttons[k]);
            // Detached without cleanup, because the same view is added again when its tab is next
            // chosen.
            views[k]->removeFromParentAndCleanup(false);
        }
    }
    selectedTab_ = tab;
}

bool ZQPurchaseView::purchasePressed(engine::Touch*, engine::Event*) {
    selectTab(kCardTab);
    return true;
}

bool ZQPurchaseView::inappPressed(engine::Touch*, engine::Event*) {
    selectTab(kInAppTab);
    return true;
}

bool ZQPurchaseView::purchaseCardGamePressed(engine::Touch*, engine::Event*) {
    selectTab(kCardGameTab);
    return true;
}

void ZQPurchaseView::didFinishPurchase() {
    // Removal can drop the last outside reference to the panel; this one keeps it alive until the
    // method returns.
    engine::RefPtr<ZQPurchaseView> self(this);
    removeFromParent();
}

void ZQPurchaseView::didFinishPurchaseCardGame() {
    // Held for the same reason as in didFinishPurchase.
    engine::RefPtr<ZQPurchaseView> self(this);
    removeFromParent();
}
