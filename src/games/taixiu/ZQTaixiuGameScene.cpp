#include "games/taixiu/ZQTaixiuGameScene.h"

ZQTaixiuGameScene* ZQTaixiuGameScene::create(ZQGame* game, ZQRoom* room) {
    return createTable<ZQTaixiuGameScene>(game, room);
}

ZQScene* ZQTaixiuGameScene::createScene(ZQGame* game, ZQRoom* room) {
    return createTableScene<ZQTaixiuGameScene>(game, room);
}
