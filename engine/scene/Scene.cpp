/*
 * Builds a scene whose size is read from the director's visible area during init, so set that area
 * first.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Director.h"

namespace engine {

Scene* Scene::create() {
    return createInitialised<Scene>();
}

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

}  // namespace engine
