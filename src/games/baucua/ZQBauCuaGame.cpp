#include "games/baucua/ZQBauCuaGame.h"

#include "engine/scene/Creation.h"
#include "table/ZQGameIdentity.h"

ZQBauCuaGame* ZQBauCuaGame::create() {
    auto* game = new ZQBauCuaGame();
    return engine::autoreleasedIf(game, game->init());
}

bool ZQBauCuaGame::init() {
    if (!ZQGame::init()) return false;
    applyGameIdentity(this, {"BẦU CUA TẾT", "Bầu Cua Tết", "Bầu Cua Tết", "Bầu Cua Tết", "baucua", "icon/game/baucua_icon.png", "", 20});
    return true;
}
