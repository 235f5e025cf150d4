// The games that this test program registers with the game manager.
#include "support/GameManagerFixture.h"

#include "games/xidach/ZQXiDachGame.h"
#include "games/xidach/ZQXiDachGameScene.h"

void registerGamesUnderTest() {
    registerTableGames({{"xidach", ZQXiDachGame::create, ZQXiDachGameScene::createScene, nullptr}});
}
