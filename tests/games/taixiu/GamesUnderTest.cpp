// The games that this test program registers with the game manager.
#include "support/GameManagerFixture.h"

#include "games/taixiu/ZQTaixiuGame.h"
#include "games/taixiu/ZQTaixiuGameScene.h"

void registerGamesUnderTest() {
    registerTableGames(
        {{"taixiu", ZQTaixiuGame::create, ZQTaixiuGameScene::createScene, ZQTaixiuGameScene::create}});
}
