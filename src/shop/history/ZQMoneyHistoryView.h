#pragma once

#include "widgets/ZQModalView.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

class ZQMoneyHistoryListView;

// "LỊCH SỬ GIAO DỊCH": the GEM the player bought ("NẠP TIỀN") and redeemed ("DOI THUONG"), two paged
// lists that both load when the panel comes on screen; switching tabs sends nothing.
class ZQMoneyHistoryView : public ZQModalView {
public:
    static ZQMoneyHistoryView* create(const engine::Size& size);
    bool initWithSize(const engine::Size& size) override;

    bool purchasePressed(engine::Touch* touch, engine::Event* event);
    bool paymentPressed(engine::Touch* touch, engine::Event* event);
    void setBtnSelected(ZQBtn* button);
    void setBtnNotSelected(ZQBtn* button);

    int getSelectedTab() const { return selectedTab_; }
    ZQBtn* getPurchaseBtn() const { return purchaseBtn_; }
    ZQBtn* getPaymentBtn() const { return paymentBtn_; }
    ZQMoneyHistoryListView* getPurchaseList() const { return purchaseList_; }
    ZQMoneyHistoryListView* getPaymentList() const { return paymentList_; }

private:
    void selectTab(int tab);

    int selectedTab_ = 0;
    ZQBtn* purchaseBtn_ = nullptr;
    ZQBtn* paymentBtn_ = nullptr;
    ZQMoneyHistoryListView* purchaseList_ = nullptr;
    ZQMoneyHistoryListView* paymentList_ = nullptr;
};
