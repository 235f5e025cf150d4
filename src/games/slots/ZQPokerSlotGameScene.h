#pragma once

#include "games/slots/ZQPokerSlotGame.h"
#include "games/slots/ZQSlotSkinGameScene.h"

// The screen of the poker slot, "poker_slot".
class ZQPokerSlotGameScene : public ZQSlotSkinGameScene<ZQPokerSlotGame> {
public:
    static ZQScene* createScene(ZQMinigame* minigame);

    void gameDidChange(ZQPokerSlotGame* game) override;
    void jackpotDidChange(ZQPokerSlotGame* game) override;

protected:
    friend class ZQMinigameScene;
    ZQPokerSlotGameScene() : ZQSlotSkinGameScene("poker_slot") {}
};
