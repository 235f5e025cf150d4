// The games that this test program registers with the game manager.
#include "gamemanager/GameManagerFixture.h"

#include "games/xito/ZQBaiXiToGame.h"
#include "games/xito/ZQBaiXiToGameScene.h"

void registerGamesUnderTest() {
    registerTableGames({{"baixito", ZQBaiXiToGame::create, ZQBaiXiToGameScene::createScene, nullptr}});
}
