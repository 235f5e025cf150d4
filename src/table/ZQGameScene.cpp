#include "table/ZQGameScene.h"

#include "model/ZQRoom.h"
#include "model/ZQScene.h"

ZQGameScene* ZQGameScene::create(ZQGame* game, ZQRoom* room) {
    return createTable<ZQGameScene>(game, room);
}

ZQScene* ZQGameScene::createScene(ZQGame* game, ZQRoom* room) {
    return createTableScene<ZQGameScene>(game, room);
}

ZQScene* ZQGameScene::sceneWithLayer(ZQGameScene* layer) {
    return ZQScene::createWithMainLayer(layer);
}

ZQGameScene::~ZQGameScene() {
    if (room_) room_->release();
}

bool ZQGameScene::init(ZQGame* game, ZQRoom* room) {
    if (!ZQLayer::init()) return false;
    game_ = game;
    room_ = room;
    if (room_) room_->retain();
    return true;
}
