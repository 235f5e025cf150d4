/*
 * Builds a scene around one layer and finds the main layer of whichever scene is running, by a
 * cast that gives null for other scene types.
 */
#include "screen/ZQScene.h"

#include "engine/scene/Creation.h"
#include "screen/ZQLayer.h"

#include "engine/scene/Director.h"

ZQScene* ZQScene::create() {
    return engine::createInitialised<ZQScene>();
}

ZQScene* ZQScene::createWithMainLayer(ZQLayer* layer) {
    if (!layer) return nullptr;
    ZQScene* scene = create();
    if (!scene) return nullptr;
    // Recorded before the layer is added, so code run by addChild can already ask for it.
    scene->mainLayer = layer;
    scene->addChild(layer);
    return scene;
}

ZQScene::~ZQScene() = default;

bool ZQScene::init() {
    return engine::Scene::init();
}

ZQLayer* ZQScene::getRunningMainLayer() {
    auto* scene = dynamic_cast<ZQScene*>(engine::Director::getInstance()->getRunningScene());
    return scene ? scene->getMainLayer() : nullptr;
}
