#include "games/sicbo/ZQSicboGame.h"

#include "engine/scene/Creation.h"

ZQSicboGame* ZQSicboGame::create() {
    auto* game = new ZQSicboGame();
    return engine::autoreleasedIf(game, game->init());
}

bool ZQSicboGame::init() {
    if (!ZQMinigame::init()) return false;
    setName(engine::Value("SICBO"));
    setGameCode(engine::Value("sicbo"));
    setMiniIconFile(engine::Value("icon/sicbo_mini_icon.png"));
    return true;
}
