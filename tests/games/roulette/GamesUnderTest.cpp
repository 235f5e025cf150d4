// The games that this test program registers with the game manager.
#include "support/GameManagerFixture.h"

#include "games/roulette/ZQRouletteGame.h"
#include "games/roulette/ZQRouletteGameScene.h"

void registerGamesUnderTest() {
    registerTableGames({{"roulette", ZQRouletteGame::create, ZQRouletteGameScene::createScene, nullptr}});
}
