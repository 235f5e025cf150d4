/*
 * Decides which scene the player manager opens first and which layers count as that scene, then
 * installs both rules together with the minigame flags. The two rules have to agree: whatever
 * createFirstScreen can return must be recognised by isFirstScreen.
 */
#include "lobby/ZQLobbyHooks.h"

#include "lobby/StartMenuScene.h"
#include "model/ZQFeature.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayerManager.h"
#include "screen/ZQDragBtnLinks.h"
#include "screen/ZQScene.h"
#include "table/ZQMinigameScene.h"
#include "util/ZQSoundUtils.h"

namespace {

// A true isGeoTarget() is read here as being outside the target country.
bool outsideTargetCountry() { return ZQSoundUtils::getInstance()->isGeoTarget(); }

// Outside the target country the Sic Bo wheel, played for "money", is the first screen, without the
// lobby.
engine::Scene* createFirstScreen() {
    if (outsideTargetCountry()) {
        ZQMinigame* sicbo = ZQGameManager::getInstance()->getMinigame("sicbo", "money");
        // A missing minigame or a wheel that cannot be built falls through to the lobby.
        if (ZQScene* wheel = sicbo ? ZQDragBtnLinks::sicboWheelScene(sicbo) : nullptr) return wheel;
    }
    return StartMenuScene::createScene();
}

bool isFirstScreen(engine::Layer* layer) {
    // Tested without the country, since the lobby is also the fallback outside it.
    if (dynamic_cast<StartMenuScene*>(layer)) return true;
    return outsideTargetCountry() && dynamic_cast<ZQMinigameScene*>(layer);
}

}  // namespace

void ZQLobbyHooks::install() {
    ZQPlayerManager::Screens& screens = ZQPlayerManager::screens();
    screens.createLobbyScene = createFirstScreen;
    screens.isLobbyLayer = isFirstScreen;

    ZQDragBtnLinks& dragBtn = ZQDragBtnLinks::shared();
    // The feature object is asked at each call, so later changes of its flags are seen.
    dragBtn.isMinigameAvailable = [] { return ZQFeature::getInstance()->getIsMinigameAvailable(); };
    dragBtn.isMiniGameCodeAvailable = [](const std::string& code) {
        return ZQFeature::getInstance()->isMiniGameCodeAvailable(code);
    };
}
