/*
 * Puts the lobby's presenter into the game manager and chooses the room list scene by the
 * quickList flag.
 */
#include "lobby/ZQLobbyPresenter.h"

#include "lobby/RoomListScene.h"
#include "lobby/ZQQuickRoomListScene.h"
#include "model/ZQGameManager.h"
#include "screen/ZQScene.h"

#include <memory>
#include <typeinfo>

void ZQLobbyPresenter::installIfDefault() {
    ZQGameManager* manager = ZQGameManager::getInstance();
    ZQGameManagerPresenter* current = manager->getPresenter();
    // typeid compares the exact class, so a derived presenter stays, including a ZQLobbyPresenter
    // from an earlier call.
    if (current && typeid(*current) != typeid(ZQGameManagerPresenter)) return;
    manager->setPresenter(std::make_unique<ZQLobbyPresenter>());
}

engine::Scene* ZQLobbyPresenter::createRoomListScene(ZQGame* game, bool quickList) {
    return quickList ? ZQQuickRoomListScene::createScene(game) : RoomListScene::createScene(game);
}
