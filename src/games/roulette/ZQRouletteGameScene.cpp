#include "games/roulette/ZQRouletteGameScene.h"

ZQRouletteGameScene* ZQRouletteGameScene::create(ZQGame* game, ZQRoom* room) {
    return createTable<ZQRouletteGameScene>(game, room);
}

ZQScene* ZQRouletteGameScene::createScene(ZQGame* game, ZQRoom* room) {
    return createTableScene<ZQRouletteGameScene>(game, room);
}
