#pragma once

#include "shop/cashout/ZQPaymentCardsViewDelegate.h"
#include "widgets/ZQModalView.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

class ZQPaymentCardsView;
class ZQPaymentRuleView;

// "CỬA HÀNG": redeeming GEM for telco cards ("ĐỔI THẺ") beside the table of VIP levels ("MỨC VIP"),
// which is shown first. Both tab views are built with the store and held for its life; the card tab
// starts loading at once. A finished redemption closes the store.
class ZQPaymentView : public ZQModalView, public ZQPaymentCardsViewDelegate {
public:
    enum Tab { kCardTab = 0, kRuleTab = 1 };

    static void showPaymentView();
    static ZQPaymentView* create(const engine::Size& size);
    bool initWithSize(const engine::Size& size) override;
    ~ZQPaymentView() override;

    bool cardPressed(engine::Touch* touch, engine::Event* event);
    bool rulePressed(engine::Touch* touch, engine::Event* event);
    void setBtnSelected(ZQBtn* button);
    void setBtnNotSelected(ZQBtn* button);
    void finishPayment(ZQPaymentCardsView* view) override;

    int getSelectedTab() const { return selectedTab_; }
    ZQBtn* getCardBtn() const { return cardBtn_; }
    ZQBtn* getRuleBtn() const { return ruleBtn_; }
    ZQPaymentRuleView* getRuleView() const { return ruleView_; }
    ZQPaymentCardsView* getCardsView() const { return cardsView_; }

private:
    void selectTab(int tab);

    int selectedTab_ = kRuleTab;
    ZQBtn* cardBtn_ = nullptr;
    ZQBtn* ruleBtn_ = nullptr;
    // Held (retained) for the store's life.
    ZQPaymentRuleView* ruleView_ = nullptr;
    ZQPaymentCardsView* cardsView_ = nullptr;
};
