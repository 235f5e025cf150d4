/*
 * Creates the fruit slot's screen and forwards its model's two notifications to the shared scene
 * handlers.
 */
#include "games/slots/ZQQueenSlotGameScene.h"

ZQScene* ZQQueenSlotGameScene::createScene(ZQMinigame* minigame) {
    return createBoardScene<ZQQueenSlotGameScene>(minigame);
}

void ZQQueenSlotGameScene::queenSlotGameDidChange(ZQQueenSlotGame*) {
    modelDidChange();
}

void ZQQueenSlotGameScene::queenSlotJackpotDidChange(ZQQueenSlotGame*) {
    jackpotsDidChange();
}
