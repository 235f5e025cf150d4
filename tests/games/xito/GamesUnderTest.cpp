// The games that this test program registers with the game manager.
#include "support/GameManagerFixture.h"

#include "games/xito/ZQBaiXiToGame.h"
#include "games/xito/ZQBaiXiToGameScene.h"

void registerGamesUnderTest() {
    registerTableGames({{"baixito", ZQBaiXiToGame::create, ZQBaiXiToGameScene::createScene, nullptr}});
}
