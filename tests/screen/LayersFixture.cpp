/*
 * Gives screen tests a clean starting point and short ways to build, run and change screens. SetUp
 * brings up the engine, clears the shared managers and links and then installs the application's
 * hooks and games; TearDown clears them again while the engine still exists. The static helpers
 * act on the one Director, so a scene made by them does nothing until it is run or pushed.
 */
#include "screen/LayersFixture.h"

#include "app/ZQAppGames.h"
#include "app/ZQAppHooks.h"
#include "screen/ZQDragBtnLinks.h"
#include "screen/ZQDragBtnManager.h"
#include "screen/ZQMessageManager.h"

#include "support/FrameStepping.h"
#include "support/TouchInjection.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Director.h"

namespace layerstest {

NoButtonLayer* NoButtonLayer::create() {
    return engine::createInitialised<NoButtonLayer>();
}

void LayersFixture::SetUp() {
    EngineFixture::SetUp();
    resetManagers();
    ZQAppHooks::install();
    ZQAppGames::install();
}

void LayersFixture::TearDown() {
    resetManagers();
    EngineFixture::TearDown();
}

// Called at both ends of a test, so neither a pending banner nor a feature callback set by one
// test reaches another.
void LayersFixture::resetManagers() {
    ZQMessageManager::destroyInstance();
    ZQDragBtnManager::destroyInstance();
    ZQDragBtnLinks::shared() = ZQDragBtnLinks();
}

ZQScene* LayersFixture::makeScreen() {
    return ZQScene::createWithMainLayer(ZQLayer::create());
}

ZQScene* LayersFixture::makeNoButtonScreen() {
    return ZQScene::createWithMainLayer(NoButtonLayer::create());
}

ZQScene* LayersFixture::runFirst(ZQScene* scene) {
    engine::Director::getInstance()->runWithScene(scene);
    testsupport::nextFrame();
    return scene;
}

ZQScene* LayersFixture::runningScene() {
    // Null when nothing runs or when the running scene is not a ZQScene; runningLayer passes that
    // null on.
    return dynamic_cast<ZQScene*>(engine::Director::getInstance()->getRunningScene());
}

ZQLayer* LayersFixture::runningLayer() {
    ZQScene* scene = runningScene();
    return scene ? scene->getMainLayer() : nullptr;
}

ZQScene* LayersFixture::pushNewScreen(ZQScene*) {
    ZQScene* next = makeScreen();
    engine::Director::getInstance()->pushScene(next);
    return next;
}

ZQScene* LayersFixture::replaceWithNewScreen(ZQScene*) {
    ZQScene* next = makeScreen();
    engine::Director::getInstance()->replaceScene(next);
    return next;
}

// The caller must pass the scene directly below the top one, since it is returned unchecked as the
// one that runs next.
ZQScene* LayersFixture::popToBottom(ZQScene* bottom) {
    engine::Director::getInstance()->popScene();
    return bottom;
}

engine::Vec2 LayersFixture::worldCentreOf(engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

void LayersFixture::tapOn(engine::Node* node) {
    testsupport::tapAtScreenPoint(worldCentreOf(node));
}

}  // namespace layerstest
