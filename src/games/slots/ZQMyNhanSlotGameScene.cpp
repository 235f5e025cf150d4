#include "games/slots/ZQMyNhanSlotGameScene.h"

ZQScene* ZQMyNhanSlotGameScene::createScene(ZQMinigame* minigame) {
    return createBoardScene<ZQMyNhanSlotGameScene>(minigame);
}
