#include "games/slots/ZQSlotGameScene.h"

#include "model/ZQScene.h"

ZQSlotGameScene::~ZQSlotGameScene() = default;

bool ZQSlotGameScene::init(ZQMinigame* minigame) {
    if (!ZQLayer::init()) return false;
    minigame_ = minigame;
    return true;
}

ZQScene* ZQSlotGameScene::sceneWithLayer(ZQLayer* layer) {
    return ZQScene::createWithMainLayer(layer);
}
