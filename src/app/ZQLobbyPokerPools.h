#pragma once

#include "engine/base/Ref.h"
#include "games/slots/ZQPokerSlotGame.h"
#include "games/slots/ZQPokerSlotGameObserver.h"
#include "lobby/ZQLobbySlotPools.h"

#include <functional>

// The lobby's observer of the "money" poker model (see ZQLobbySlotPools): registered and pinging
// once made, unregistered when destroyed; it hands the model's pools to the poker tile.
class ZQLobbyPokerPools : public ZQLobbySlotPools, public ZQPokerSlotGameObserver {
public:
    explicit ZQLobbyPokerPools(std::function<void()> changed);
    ~ZQLobbyPokerPools() override;

    void showPools(engine::Node* tile) override;
    void gameDidChange(ZQPokerSlotGame* game) override;
    void jackpotDidChange(ZQPokerSlotGame* game) override;

private:
    engine::RefPtr<ZQPokerSlotGame> game_;
    std::function<void()> changed_;
};
