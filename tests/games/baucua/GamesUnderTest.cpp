// The games that this test program registers with the game manager.
#include "support/GameManagerFixture.h"

#include "games/baucua/ZQBauCuaGame.h"
#include "games/baucua/ZQBauCuaGameScene.h"
#include "games/xocdia/ZQXocdiaGame.h"
#include "games/xocdia/ZQXocdiaGameScene.h"

void registerGamesUnderTest() {
    // Bầu Cua is told apart from the Xóc Đĩa room beside it.
    registerTableGames({{"xocdia", ZQXocdiaGame::create, ZQXocdiaGameScene::createScene, nullptr},
                        {"baucua", ZQBauCuaGame::create, ZQBauCuaGameScene::createScene, nullptr}});
}
