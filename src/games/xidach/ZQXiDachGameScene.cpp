#include "games/xidach/ZQXiDachGameScene.h"

ZQXiDachGameScene* ZQXiDachGameScene::create(ZQGame* game, ZQRoom* room) {
    return createTable<ZQXiDachGameScene>(game, room);
}

ZQScene* ZQXiDachGameScene::createScene(ZQGame* game, ZQRoom* room) {
    return createTableScene<ZQXiDachGameScene>(game, room);
}
