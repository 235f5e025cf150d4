#include "games/maubinh/ZQMauBinhGameScene.h"

ZQMauBinhGameScene* ZQMauBinhGameScene::create(ZQGame* game, ZQRoom* room) {
    return createTable<ZQMauBinhGameScene>(game, room);
}

ZQScene* ZQMauBinhGameScene::createScene(ZQGame* game, ZQRoom* room) {
    return createTableScene<ZQMauBinhGameScene>(game, room);
}
