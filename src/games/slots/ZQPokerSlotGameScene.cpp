#include "games/slots/ZQPokerSlotGameScene.h"

ZQScene* ZQPokerSlotGameScene::createScene(ZQMinigame* minigame) {
    return createBoardScene<ZQPokerSlotGameScene>(minigame);
}
