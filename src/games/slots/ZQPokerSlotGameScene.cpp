/*
 * Passes the poker game's two change notifications on to the refresh code inherited from the
 * shared slot scene.
 */
#include "games/slots/ZQPokerSlotGameScene.h"

ZQScene* ZQPokerSlotGameScene::createScene(ZQMinigame* minigame) {
    return createBoardScene<ZQPokerSlotGameScene>(minigame);
}

void ZQPokerSlotGameScene::gameDidChange(ZQPokerSlotGame*) {
    modelDidChange();
}

void ZQPokerSlotGameScene::jackpotDidChange(ZQPokerSlotGame*) {
    jackpotsDidChange();
}
