#include "app/ZQApplication.h"

#include "app/ZQAppGames.h"
#include "app/ZQAppHooks.h"

#include "engine/platform/GLView.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "kit/YWSprite.h"
#include "lobby/ZQAuthScene.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayerManager.h"
#include "net/ZQHttpClient.h"
#include "net/ZQImageManager.h"
#include "net/ZQServerConfig.h"
#include "screen/ZQScene.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include <cstdlib>
#include <ctime>

ZQApplication::ZQApplication() = default;

ZQApplication::~ZQApplication() = default;

bool ZQApplication::applicationDidFinishLaunching() {
    // The draw before seeding is the same on every launch: two launches within one second share a seed.
    srand48(static_cast<long>(std::time(nullptr)) + lrand48());

    engine::Director* director = engine::Director::getInstance();
    if (!director->getOpenGLView()) {
        director->setOpenGLView(engine::GLView::create("My Game"));
    }
    director->setAnimationInterval(1.0f / 60);

    const engine::Size visibleSize = director->getVisibleSize();
    ZQViewUtils::setScreenSize(visibleSize);
    ZQUtils::printSize(visibleSize);

    ZQAppGames::install();
    ZQAppHooks::install();
    director->runWithScene(createStartScene());
    createManagers();
    return true;
}

void ZQApplication::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    ZQPlayerManager::getInstance()->handleEnterBackground();
    // A phone may end the process in the background without another frame.
    engine::UserDefault::flushPendingWrites();
}

void ZQApplication::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    ZQPlayerManager::getInstance()->handleEnterForeground();
}

void ZQApplication::initGLContextAttrs() {
    engine::GLContextAttrs attrs;
    attrs.red = 8;
    attrs.green = 8;
    attrs.blue = 8;
    attrs.alpha = 8;
    attrs.depth = 24;
    attrs.stencil = 8;
    engine::GLView::setGLContextAttrs(attrs);
}

engine::Scene* ZQApplication::createStartScene() {
    return ZQAuthScene::createScene();
}

void ZQApplication::createManagers() {
    // The player manager brings the socket client (with its proxy and connection check) and asks the
    // platform for the device data; the connection itself is started by the start scene.
    ZQPlayerManager::getInstance();
    ZQGameManager::getInstance();
    ZQHttpClient::getInstance();
    // Remote pictures of the widget kit (avatars, game icons) load through the picture cache.
    YWSprite::setImageBaseUrl(ZQServerConfig::getHttpBaseUrl());
    ZQImageManager::installAsSpriteImageLoader();
}
