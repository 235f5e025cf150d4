#include "table/ZQMinigameScene.h"

#include "screen/ZQScene.h"

ZQMinigameScene::~ZQMinigameScene() = default;

bool ZQMinigameScene::init(ZQMinigame* minigame) {
    if (!ZQLayer::init()) return false;
    minigame_ = minigame;
    return true;
}

ZQScene* ZQMinigameScene::sceneWithLayer(ZQLayer* layer) {
    return ZQScene::createWithMainLayer(layer);
}
