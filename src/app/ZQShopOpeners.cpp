/*
 * Stores callables that open the purchase, cash-out, time bonus and money history panels for the
 * lobby, the profile, the game menu and the slot top bar.
 */
#include "app/ZQShopOpeners.h"

#include "games/slots/ZQPokerSlotTopView.h"
#include "lobby/ZQLobbyShopEntries.h"
#include "social/ZQProfileView.h"
#include "shop/cashout/ZQPaymentView.h"
#include "shop/history/ZQMoneyHistoryView.h"
#include "shop/rewards/ZQTimeBonusBtn.h"
#include "shop/rewards/ZQTimeBonusView.h"
#include "shop/topup/ZQPurchaseView.h"
#include "table/ZQGamePopoverView.h"

void ZQShopOpeners::install() {
    ZQLobbyShopEntries& lobby = ZQLobbyShopEntries::get();
    lobby.openTopUp = [] { ZQPurchaseView::showPurchaseView(nullptr); };
    lobby.openCashOut = [] { ZQPaymentView::showPaymentView(); };
    lobby.createTimeBonusButton = []() -> engine::Node* { return ZQTimeBonusBtn::create(); };
    // Builds the popup without displaying it, so the caller does that and handles a null result.
    lobby.createTimeBonusPopup = [](const engine::Size& size, ZQTimeBonus* timeBonus) -> ZQModalView* {
        return ZQTimeBonusView::create(size, timeBonus);
    };
    ZQProfileView::setHistoryOpener([](const engine::Size& size) {
        if (ZQMoneyHistoryView* history = ZQMoneyHistoryView::create(size)) history->display();
    });
    // The menu passes no delegate, whereas the slot bar below passes itself to be told about the
    // panel.
    ZQGamePopoverView::setPurchaseOpener([] { ZQPurchaseView::showPurchaseView(nullptr); });
    // The slot top bar redraws itself when the panel leaves the screen.
    ZQPokerSlotTopView::setTopUpOpener([](ZQModalViewDelegate* bar) { ZQPurchaseView::showPurchaseView(bar); });
}
