#include "app/ZQApplication.h"

#include "engine/platform/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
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

    director->runWithScene(createStartScene());
    createManagers();
    return true;
}

void ZQApplication::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
}

void ZQApplication::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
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
    return engine::Scene::create();
}

void ZQApplication::createManagers() {}
