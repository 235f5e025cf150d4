#include "games/xito/ZQBaiXiToGame.h"

#include "engine/scene/Creation.h"
#include "table/ZQGameIdentity.h"

ZQBaiXiToGame* ZQBaiXiToGame::create() {
    auto* game = new ZQBaiXiToGame();
    return engine::autoreleasedIf(game, game->init());
}

bool ZQBaiXiToGame::init() {
    if (!ZQGame::init()) return false;
    applyGameIdentity(this, {"XÌ TỐ", "Xì Tố", "XÌ TỐ", "XÌ TỐ 7 CÂY", "baixito", "baixito/xi_to_icon.png", "", 10});
    return true;
}
