#include "games/taixiu/ZQTaixiuGame.h"

#include "engine/scene/Creation.h"
#include "table/ZQGameIdentity.h"

ZQTaixiuGame* ZQTaixiuGame::create() {
    auto* game = new ZQTaixiuGame();
    return engine::autoreleasedIf(game, game->init());
}

bool ZQTaixiuGame::init() {
    if (!ZQGame::init()) return false;
    applyGameIdentity(this, {"TÀI XỈU", "Tài Xỉu", "Tài Xỉu", "Tài Xỉu", "taixiu", "taixiu/taixiu_icon.png", "icon/roulette_bg.png", -1});
    return true;
}
