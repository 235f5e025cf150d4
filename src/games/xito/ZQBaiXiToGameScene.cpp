#include "games/xito/ZQBaiXiToGameScene.h"

ZQBaiXiToGameScene* ZQBaiXiToGameScene::create(ZQGame* game, ZQRoom* room) {
    return createTable<ZQBaiXiToGameScene>(game, room);
}

ZQScene* ZQBaiXiToGameScene::createScene(ZQGame* game, ZQRoom* room) {
    return createTableScene<ZQBaiXiToGameScene>(game, room);
}
