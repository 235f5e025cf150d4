#include "games/sicbo/ZQSicboGameScene.h"

ZQScene* ZQSicboGameScene::createScene(ZQMinigame* minigame) {
    return createBoardScene<ZQSicboGameScene>(minigame);
}
