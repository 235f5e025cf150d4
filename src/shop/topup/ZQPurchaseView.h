#pragma once

#include "shop/topup/ZQPurchaseCardGameDelegate.h"
#include "shop/topup/ZQPurchaseFormViewDelegate.h"
#include "widgets/ZQModalView.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

class ZQIAPView;
class ZQModalViewDelegate;
class ZQPurchaseCardGameView;
class ZQPurchaseFormView;

// "NẠP GEM": buying GEM with a telco card ("THẺ"), a game card ("THẺ GAME") or through the store ("IN
// APP"). Once the one-time picture download has completed the two card tabs are offered and the telco
// form opens first; before that the in-app list is shown alone. The three tab views are built with
// the panel and held for its life, so a switch keeps what the player typed. A successful card top-up
// closes the panel.
class ZQPurchaseView : public ZQModalView, public ZQPurchaseFormViewDelegate, public ZQPurchaseCardGameDelegate {
public:
    enum Tab { kCardTab = 0, kInAppTab = 1, kCardGameTab = 2 };

    // A new panel at the visible size on the running scene; the delegate (may be null) hears when it
    // leaves the screen.
    static void showPurchaseView(ZQModalViewDelegate* delegate);
    static ZQPurchaseView* create(const engine::Size& size);
    bool initWithSize(const engine::Size& size) override;
    ~ZQPurchaseView() override;

    bool purchasePressed(engine::Touch* touch, engine::Event* event);
    bool inappPressed(engine::Touch* touch, engine::Event* event);
    bool purchaseCardGamePressed(engine::Touch* touch, engine::Event* event);
    void setBtnSelected(ZQBtn* button);
    void setBtnNotSelected(ZQBtn* button);

    void didFinishPurchase() override;
    void didFinishPurchaseCardGame() override;

    int getSelectedTab() const { return selectedTab_; }
    ZQBtn* getCardBtn() const { return cardBtn_; }
    ZQBtn* getInAppBtn() const { return inAppBtn_; }
    ZQBtn* getCardGameBtn() const { return cardGameBtn_; }
    ZQPurchaseFormView* getCardForm() const { return cardForm_; }
    ZQIAPView* getInAppList() const { return inAppList_; }
    ZQPurchaseCardGameView* getCardGameForm() const { return cardGameForm_; }

private:
    void selectTab(int tab);

    int selectedTab_ = kCardGameTab;
    ZQBtn* cardBtn_ = nullptr;
    ZQBtn* cardGameBtn_ = nullptr;
    ZQBtn* inAppBtn_ = nullptr;
    // Held (retained) for the panel's life.
    ZQPurchaseFormView* cardForm_ = nullptr;
    ZQIAPView* inAppList_ = nullptr;
    ZQPurchaseCardGameView* cardGameForm_ = nullptr;
};
