#include "games/slots/ZQPokerSlotGameScene.h"

ZQScene* ZQPokerSlotGameScene::createScene(ZQMinigame* minigame) {
    return createSkinScene<ZQPokerSlotGameScene>(minigame);
}
