/*
 * Ties the poker model and its top, bottom and help views to the shared slot scene template.
 */
#pragma once

#include "games/slots/ZQPokerSlotBottomView.h"
#include "games/slots/ZQPokerSlotGame.h"
#include "games/slots/ZQPokerSlotHelpView.h"
#include "games/slots/ZQPokerSlotTopView.h"
#include "games/slots/ZQSlotSkinGameScene.h"

// The screen of the poker slot, "poker_slot".
class ZQPokerSlotGameScene
    : public ZQSlotSkinGameScene<ZQPokerSlotGame, ZQPokerSlotTopView, ZQPokerSlotBottomView, ZQPokerSlotHelpView> {
public:
    static ZQScene* createScene(ZQMinigame* minigame);

    void gameDidChange(ZQPokerSlotGame* game) override;
    void jackpotDidChange(ZQPokerSlotGame* game) override;

protected:
    // The constructor is protected, so scenes are made through createScene; the friend may still
    // construct one.
    friend class ZQMinigameScene;
    ZQPokerSlotGameScene() : ZQSlotSkinGameScene("poker_slot") {}
};
