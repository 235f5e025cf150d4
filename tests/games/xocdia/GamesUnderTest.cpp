// The games that this test program registers with the game manager.
#include "support/GameManagerFixture.h"

#include "games/xocdia/ZQXocdiaGame.h"
#include "games/xocdia/ZQXocdiaGameScene.h"

void registerGamesUnderTest() {
    registerTableGames({{"xocdia", ZQXocdiaGame::create, ZQXocdiaGameScene::createScene, nullptr}});
    registerOverlayStandIn("taixiu");
}
