// The games that this test program registers with the game manager.
#include "support/GameManagerFixture.h"

#include "games/tienlen/ZQTienLenGame.h"
#include "games/tienlen/ZQTienLenGameScene.h"

void registerGamesUnderTest() {
    registerTableGames({{"tienlen", ZQTienLenGame::create, ZQTienLenGameScene::createScene, nullptr},
                        {"tienlen_solo", ZQTienLenGame::createSolo, ZQTienLenGameScene::createScene, nullptr}});
    registerOverlayStandIn("taixiu");
}
