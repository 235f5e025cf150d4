#include "games/sicbo/ZQSicboWheelGameScene.h"

ZQScene* ZQSicboWheelGameScene::createScene(ZQMinigame* minigame) {
    return createBoardScene<ZQSicboWheelGameScene>(minigame);
}
