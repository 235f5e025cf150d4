#include "games/slots/ZQQueenSlotGameScene.h"

ZQScene* ZQQueenSlotGameScene::createScene(ZQMinigame* minigame) {
    return createBoardScene<ZQQueenSlotGameScene>(minigame);
}
