#include "lobby/ZQLobbyHooks.h"

#include "lobby/StartMenuScene.h"
#include "model/ZQFeature.h"
#include "model/ZQPlayerManager.h"
#include "screen/ZQDragBtnLinks.h"
#include "screen/ZQScene.h"

void ZQLobbyHooks::install() {
    ZQPlayerManager::Screens& screens = ZQPlayerManager::screens();
    screens.createLobbyScene = [] { return static_cast<engine::Scene*>(StartMenuScene::createScene()); };
    screens.isLobbyLayer = [](engine::Layer* layer) { return dynamic_cast<StartMenuScene*>(layer) != nullptr; };

    ZQDragBtnLinks& dragBtn = ZQDragBtnLinks::shared();
    dragBtn.isMinigameAvailable = [] { return ZQFeature::getInstance()->getIsMinigameAvailable(); };
    dragBtn.isMiniGameCodeAvailable = [](const std::string& code) {
        return ZQFeature::getInstance()->isMiniGameCodeAvailable(code);
    };
}
