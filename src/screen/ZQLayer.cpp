/*
 * Passes a layer's enter and exit on to the overlay managers, after the engine's own step has run.
 * The button manager hears of the layer on enter, the banner manager only once the transition has
 * finished, and both hear of its exit. Neither manager is created here.
 */
#include "screen/ZQLayer.h"

#include "screen/ZQDragBtnManager.h"
#include "screen/ZQMessageManager.h"
#include "screen/ZQScene.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Director.h"

// Before its manager exists neither overlay is on any screen, so there is nothing to carry.

ZQLayer* ZQLayer::create() {
    return engine::createInitialised<ZQLayer>();
}

ZQLayer::~ZQLayer() = default;

bool ZQLayer::init() {
    return engine::Layer::init();
}

void ZQLayer::onEnter() {
    engine::Layer::onEnter();
    if (ZQDragBtnManager::hasInstance()) {
        ZQDragBtnManager::getInstance()->handleOnEnter(this, engine::Director::getInstance()->getEventDispatcher());
    }
}

void ZQLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    if (ZQMessageManager::hasInstance()) {
        ZQMessageManager::getInstance()->handleOnEnter(this);
    }
}

bool ZQLayer::popOwnScene() {
    engine::Director* director = engine::Director::getInstance();
    auto* own = dynamic_cast<engine::Scene*>(getParent());
    auto* screen = dynamic_cast<ZQScene*>(own);
    // In a plain engine scene being a direct child is enough; in a ZQScene the layer must also be
    // the main one.
    if (!own || (screen && screen->getMainLayer() != this)) return false;
    // The count test keeps the root: with one scene on the stack nothing is popped.
    if (director->getNextScene() != own || director->getSceneCount() < 2) return false;
    director->popScene();
    return true;
}

void ZQLayer::onExit() {
    engine::Layer::onExit();
    if (ZQMessageManager::hasInstance()) {
        ZQMessageManager::getInstance()->handleOnExit(this);
    }
    if (ZQDragBtnManager::hasInstance()) {
        ZQDragBtnManager::getInstance()->handleOnExit(this);
    }
}
