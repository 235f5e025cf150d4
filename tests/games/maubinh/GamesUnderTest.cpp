// The games that this test program registers with the game manager.
#include "support/GameManagerFixture.h"

#include "games/maubinh/ZQMauBinhGame.h"
#include "games/maubinh/ZQMauBinhGameScene.h"

void registerGamesUnderTest() {
    registerTableGames({{"maubinh", ZQMauBinhGame::create, ZQMauBinhGameScene::createScene, nullptr}});
    registerOverlayStandIn("taixiu");
}
