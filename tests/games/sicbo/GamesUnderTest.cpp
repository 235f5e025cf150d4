// The games that this test program registers with the game manager.
#include "support/GameManagerFixture.h"

#include "games/sicbo/ZQSicboGame.h"
#include "games/sicbo/ZQSicboGameScene.h"

void registerGamesUnderTest() {
    registerMinigames({{"sicbo", ZQSicboGame::create, ZQSicboGameScene::createScene}});
}
