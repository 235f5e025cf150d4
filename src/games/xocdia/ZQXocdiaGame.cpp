#include "games/xocdia/ZQXocdiaGame.h"

#include "engine/scene/Creation.h"
#include "table/ZQGameIdentity.h"

ZQXocdiaGame* ZQXocdiaGame::create() {
    auto* game = new ZQXocdiaGame();
    return engine::autoreleasedIf(game, game->init());
}

bool ZQXocdiaGame::init() {
    if (!ZQGame::init()) return false;
    applyGameIdentity(this, {"XÓC ĐĨA", "Xóc đĩa", "Xóc đĩa", "Xóc đĩa", "xocdia", "icon/game/icon_xocdia.png", "icon/roulette_bg.png", 20});
    return true;
}
