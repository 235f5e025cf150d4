// The games that this test program registers with the game manager.
#include "support/GameManagerFixture.h"

#include "games/bacay/ZQBaCayGame.h"
#include "games/bacay/ZQBaCayGameScene.h"

void registerGamesUnderTest() {
    registerTableGames({{"baicao", ZQBaCayGame::createBaiCao, ZQBaCayGameScene::createScene, nullptr},
                        {"bacay", ZQBaCayGame::create, ZQBaCayGameScene::createScene, nullptr}});
    registerOverlayStandIn("taixiu");
}
