#include "games/tienlen/ZQTienLenGameScene.h"

ZQTienLenGameScene* ZQTienLenGameScene::create(ZQGame* game, ZQRoom* room) {
    return createTable<ZQTienLenGameScene>(game, room);
}

ZQScene* ZQTienLenGameScene::createScene(ZQGame* game, ZQRoom* room) {
    return createTableScene<ZQTienLenGameScene>(game, room);
}
