#include "games/roulette/ZQRouletteGame.h"

#include "engine/scene/Creation.h"
#include "table/ZQGameIdentity.h"

ZQRouletteGame* ZQRouletteGame::create() {
    auto* game = new ZQRouletteGame();
    return engine::autoreleasedIf(game, game->init());
}

bool ZQRouletteGame::init() {
    if (!ZQGame::init()) return false;
    applyGameIdentity(this, {"ROULETTE", "Roulette", "Roulette", "Roulette", "roulette", "icon/roulette_icon.png", "icon/roulette_bg.png", 20});
    return true;
}
