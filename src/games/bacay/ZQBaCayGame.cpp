#include "games/bacay/ZQBaCayGame.h"

#include "engine/scene/Creation.h"
#include "table/ZQGameIdentity.h"

ZQBaCayGame* ZQBaCayGame::create() {
    auto* game = new ZQBaCayGame();
    return engine::autoreleasedIf(game, game->init());
}

ZQBaCayGame* ZQBaCayGame::createBaiCao() {
    auto* game = new ZQBaCayGame();
    return engine::autoreleasedIf(game, game->initBaiCao());
}

bool ZQBaCayGame::init() {
    if (!ZQGame::init()) return false;
    applyGameIdentity(this, {"CÀO BA CÂY", "Cào Ba Cây", "BA CÂY", "BA CÂY (10x2)", "bacay",
                             "icon/game/bacay_icon.png", "icon/bg_3cay.png", 5});
    return true;
}

bool ZQBaCayGame::initBaiCao() {
    if (!ZQGame::init()) return false;
    isBaiCao_ = true;
    applyGameIdentity(this, {"BÀI CÀO", "Bài cào", "BÀI CÀO", "BÀI CÀO (9,3tây x2)", "baicao",
                             "icon/game/baicao_icon.png", "icon/bg_3cay.png", 5});
    return true;
}
