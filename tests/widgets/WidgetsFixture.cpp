/*
 * Builds and drops the engine state that widget tests share. The base SetUp runs first and one
 * frame is stepped so the scene is running before a test adds nodes.
 */
#include "WidgetsFixture.h"

#include "widgets/ZQProgressHUDView.h"

#include "net/ZQSocketClient.h"
#include "util/ZQViewUtils.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include "support/FrameStepping.h"
#include "support/TouchInjection.h"

void WidgetsFixture::SetUp() {
    EngineFixture::SetUp();
    ZQViewUtils::setScreenSize(engine::Size(1136, 640));
    // The client feeds the big-win ticker its list.
    ZQSocketClient::getInstance();
    scene_ = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene_);
    testsupport::nextFrame();
}

void WidgetsFixture::TearDown() {
    // The overlay goes while the engine still exists; the pool is cleared last to release what the
    // teardown left in it.
    ZQProgressHUDView::destroyInstance();
    EngineFixture::TearDown();
    ZQSocketClient::destroyInstance();
    engine::AutoreleasePool::getInstance()->clear();
}

void WidgetsFixture::tapNode(engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    testsupport::tapAtScreenPoint(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
}
