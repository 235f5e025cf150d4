#include "games/baucua/ZQBauCuaGameScene.h"

ZQBauCuaGameScene* ZQBauCuaGameScene::create(ZQGame* game, ZQRoom* room) {
    return createTable<ZQBauCuaGameScene>(game, room);
}

ZQScene* ZQBauCuaGameScene::createScene(ZQGame* game, ZQRoom* room) {
    return createTableScene<ZQBauCuaGameScene>(game, room);
}
