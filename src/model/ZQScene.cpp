/*
 * Wraps a layer in a new scene, which records it in mainLayer and adds it as a child; a null layer
 * gives null.
 */
#include "model/ZQScene.h"

#include "engine/scene/Creation.h"
#include "model/ZQLayer.h"

ZQScene* ZQScene::create() {
    return engine::createInitialised<ZQScene>();
}

ZQScene* ZQScene::createWithMainLayer(ZQLayer* layer) {
    if (!layer) return nullptr;
    ZQScene* scene = create();
    if (!scene) return nullptr;
    scene->mainLayer = layer;
    scene->addChild(layer);
    return scene;
}

ZQScene::~ZQScene() = default;

bool ZQScene::init() {
    return engine::Scene::init();
}
