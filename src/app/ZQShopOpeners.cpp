#include "app/ZQShopOpeners.h"

#include "lobby/ZQLobbyShopEntries.h"
#include "shop/cashout/ZQPaymentView.h"
#include "shop/rewards/ZQTimeBonusBtn.h"
#include "shop/rewards/ZQTimeBonusView.h"
#include "shop/topup/ZQPurchaseView.h"
#include "table/ZQGamePopoverView.h"

void ZQShopOpeners::install() {
    ZQLobbyShopEntries& lobby = ZQLobbyShopEntries::get();
    lobby.openTopUp = [] { ZQPurchaseView::showPurchaseView(nullptr); };
    lobby.openCashOut = [] { ZQPaymentView::showPaymentView(); };
    lobby.createTimeBonusButton = []() -> engine::Node* { return ZQTimeBonusBtn::create(); };
    lobby.createTimeBonusPopup = [](const engine::Size& size, ZQTimeBonus* timeBonus) -> ZQModalView* {
        return ZQTimeBonusView::create(size, timeBonus);
    };
    ZQGamePopoverView::setPurchaseOpener([] { ZQPurchaseView::showPurchaseView(nullptr); });
}
