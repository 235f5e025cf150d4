/*
 * Creates the scene for a minigame and passes the model's two notifications to the inherited
 * handlers.
 */
#include "games/slots/ZQMyNhanSlotGameScene.h"

ZQScene* ZQMyNhanSlotGameScene::createScene(ZQMinigame* minigame) {
    return createBoardScene<ZQMyNhanSlotGameScene>(minigame);
}

void ZQMyNhanSlotGameScene::myNhanSlotGameDidChange(ZQMyNhanSlotGame*) {
    modelDidChange();
}

void ZQMyNhanSlotGameScene::myNhanSlotJackpotDidChange(ZQMyNhanSlotGame*) {
    jackpotsDidChange();
}
