#include "games/tienlen/ZQTienLenGame.h"

#include "engine/scene/Creation.h"
#include "table/ZQGameIdentity.h"

ZQTienLenGame* ZQTienLenGame::create() {
    auto* game = new ZQTienLenGame();
    return engine::autoreleasedIf(game, game->init());
}

ZQTienLenGame* ZQTienLenGame::createSolo() {
    auto* game = new ZQTienLenGame();
    return engine::autoreleasedIf(game, game->initSolo());
}

bool ZQTienLenGame::init() {
    if (!ZQGame::init()) return false;
    applyGameIdentity(this, {"TIẾN LÊN MIỀN NAM", "Tiến Lên", "TLMN", "TLMN", "tienlen",
                             "icon/game/tienlen_icon.png", "", -1});
    return true;
}

bool ZQTienLenGame::initSolo() {
    if (!init()) return false;
    isSolo_ = true;
    setGameCode(engine::Value("tienlen_solo"));
    setIconImageFileName(engine::Value("icon/game/tlsolo_icon.png"));
    return true;
}
