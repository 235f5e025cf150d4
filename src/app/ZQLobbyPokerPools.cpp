/*
 * Relays changes of the "money" poker model to the lobby's callback and, when asked, copies its
 * jackpot data to a poker tile. Without that model the object stays inert.
 */
#include "app/ZQLobbyPokerPools.h"

#include "games/slots/ZQPokerSlotBtnView.h"
#include "model/ZQGameManager.h"

ZQLobbyPokerPools::ZQLobbyPokerPools(std::function<void()> changed)
    : game_(dynamic_cast<ZQPokerSlotGame*>(
          ZQGameManager::getInstance()->getMinigame("poker_slot", ZQPokerSlotBtnView::kCurrencyType))),
      changed_(std::move(changed)) {
    if (!game_) return;
    // Registered after changed_ is set, so a notification during ping() already finds the
    // callback.
    game_->addObserver(this);
    game_->ping();
}

ZQLobbyPokerPools::~ZQLobbyPokerPools() {
    if (game_) game_->removeObserver(this);
}

void ZQLobbyPokerPools::showPools(engine::Node* tile) {
    auto* poker = dynamic_cast<ZQPokerSlotBtnView*>(tile);
    if (poker && game_) poker->updateView(game_->jackpotData);
}

void ZQLobbyPokerPools::gameDidChange(ZQPokerSlotGame*) {
    if (changed_) changed_();
}

void ZQLobbyPokerPools::jackpotDidChange(ZQPokerSlotGame*) {
    if (changed_) changed_();
}
