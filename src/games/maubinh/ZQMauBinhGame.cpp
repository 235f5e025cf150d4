#include "games/maubinh/ZQMauBinhGame.h"

#include "engine/scene/Creation.h"
#include "table/ZQGameIdentity.h"

ZQMauBinhGame* ZQMauBinhGame::create() {
    auto* game = new ZQMauBinhGame();
    return engine::autoreleasedIf(game, game->init());
}

bool ZQMauBinhGame::init() {
    if (!ZQGame::init()) return false;
    applyGameIdentity(this, {"MẬU BINH", "MẬU BINH", "MẬU BINH", "MẬU BINH", "maubinh", "icon/game/maubinh_icon.png", "", 30});
    return true;
}
