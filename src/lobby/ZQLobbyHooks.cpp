#include "lobby/ZQLobbyHooks.h"

#include "lobby/StartMenuScene.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQScene.h"

void ZQLobbyHooks::install() {
    ZQPlayerManager::Screens& screens = ZQPlayerManager::screens();
    screens.createLobbyScene = [] { return static_cast<engine::Scene*>(StartMenuScene::createScene()); };
    screens.isLobbyLayer = [](engine::Layer* layer) { return dynamic_cast<StartMenuScene*>(layer) != nullptr; };
}
