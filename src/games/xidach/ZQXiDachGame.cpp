#include "games/xidach/ZQXiDachGame.h"

#include "engine/scene/Creation.h"
#include "table/ZQGameIdentity.h"

ZQXiDachGame* ZQXiDachGame::create() {
    auto* game = new ZQXiDachGame();
    return engine::autoreleasedIf(game, game->init());
}

bool ZQXiDachGame::init() {
    if (!ZQGame::init()) return false;
    applyGameIdentity(this, {"XÌ DÁCH", "Xì Dách", "XÌ DÁCH", "XÌ DÁCH", "xidach", "icon/game/xidach_icon.png", "", 30});
    return true;
}
