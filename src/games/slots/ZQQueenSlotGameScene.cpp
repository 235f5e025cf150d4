#include "games/slots/ZQQueenSlotGameScene.h"

ZQScene* ZQQueenSlotGameScene::createScene(ZQMinigame* minigame) {
    return createSkinScene<ZQQueenSlotGameScene>(minigame);
}
