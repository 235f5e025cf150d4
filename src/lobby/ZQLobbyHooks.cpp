#include "lobby/ZQLobbyHooks.h"

#include "games/sicbo/ZQSicboWheelGameScene.h"
#include "lobby/StartMenuScene.h"
#include "lobby/ZQFeature.h"
#include "model/ZQDragBtnLinks.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQScene.h"

void ZQLobbyHooks::install() {
    ZQPlayerManager::Screens& screens = ZQPlayerManager::screens();
    screens.createLobbyScene = [] { return static_cast<engine::Scene*>(StartMenuScene::createScene()); };
    screens.isLobbyLayer = [](engine::Layer* layer) { return dynamic_cast<StartMenuScene*>(layer) != nullptr; };

    ZQDragBtnLinks& dragBtn = ZQDragBtnLinks::shared();
    dragBtn.isMinigameAvailable = [] { return ZQFeature::getInstance()->getIsMinigameAvailable(); };
    dragBtn.isMiniGameCodeAvailable = [](const std::string& code) {
        return ZQFeature::getInstance()->isMiniGameCodeAvailable(code);
    };
    dragBtn.createSicboWheelScene = [](ZQMinigame* sicbo) { return ZQSicboWheelGameScene::createScene(sicbo); };
}
