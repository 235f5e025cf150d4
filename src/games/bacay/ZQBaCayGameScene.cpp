#include "games/bacay/ZQBaCayGameScene.h"

ZQBaCayGameScene* ZQBaCayGameScene::create(ZQGame* game, ZQRoom* room) {
    return createTable<ZQBaCayGameScene>(game, room);
}

ZQScene* ZQBaCayGameScene::createScene(ZQGame* game, ZQRoom* room) {
    return createTableScene<ZQBaCayGameScene>(game, room);
}
