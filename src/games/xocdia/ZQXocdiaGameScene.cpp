#include "games/xocdia/ZQXocdiaGameScene.h"

ZQXocdiaGameScene* ZQXocdiaGameScene::create(ZQGame* game, ZQRoom* room) {
    return createTable<ZQXocdiaGameScene>(game, room);
}

ZQScene* ZQXocdiaGameScene::createScene(ZQGame* game, ZQRoom* room) {
    return createTableScene<ZQXocdiaGameScene>(game, room);
}
