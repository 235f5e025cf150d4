/*
 * Drives the frame loop and decides which scene runs. The push, pop and replace calls only edit
 * the stack; switchScene, once per animated frame, compares its top with the running scene and
 * calls the enter, exit and cleanup hooks. Each stack entry holds one reference, the running scene
 * holds another, and an entry that leaves hands its reference to leftStack_ until a switch or
 * reset releases it.
 */
#include "engine/scene/Director.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/GLView.h"
#include "engine/platform/TextureCache.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRenderer.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {

constexpr Size kDefaultWinSize{1136, 640};

}  // namespace

Director* Director::getInstance() {
    // Never destroyed: nodes released during static destruction still reach their scheduler.
    static Director* instance = new Director();
    return instance;
}

Director::Director()
    : scheduler_(new Scheduler()), actionManager_(new ActionManager()), eventDispatcher_(new EventDispatcher()) {
    scheduler_->setActionManager(actionManager_);
}

void Director::mainLoop() {
    mainLoop(static_cast<float>(animationInterval_));
}

void Director::mainLoop(float dt) {
    // While stopped, no time passes and no scene is switched or visited, but queued functions
    // still run and the frame's end work is still done.
    if (!animating_) {
        scheduler_->runFunctionsQueuedForMainThread();
        endFrame();
        return;
    }
    ++totalFrames_;
    scheduler_->update(dt);
    // Switching after the scheduler lets a scene pushed by a scheduled callback be visited in this
    // same frame.
    switchScene();
    if (runningScene_) {
        if (renderer_) {
            renderer_->beginFrame(getWinSize());
        }
        runningScene_->visit(renderer_, AffineTransform::IDENTITY, false);
        if (renderer_) {
            renderer_->endFrame();
        }
    }
    endFrame();
}

void Director::endFrame() {
    // The pool goes first, so that a setting changed by a destructor it triggers is still written
    // with this frame.
    AutoreleasePool::getInstance()->clear();
    UserDefault::flushFrameWrites();
}

// --- scene stack -------------------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        return;
    }
    if (!stack_.empty()) {
        replaceScene(scene);
        return;
    }
    pushScene(scene);
}

void Director::pushScene(Scene* scene) {
    if (!scene) {
        return;
    }
    scene->retain();
    stack_.push_back(scene);
}

void Director::popScene() {
    if (stack_.empty()) {
        return;
    }
    Scene* top = stack_.back();
    stack_.pop_back();
    leaveStack(top);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        return;
    }
    if (stack_.empty()) {
        pushScene(scene);
        return;
    }
    // Replacing the top with itself is harmless: the entry takes a new reference and the old one
    // waits in leftStack_.
    scene->retain();
    Scene* top = stack_.back();
    stack_.back() = scene;
    leaveStack(top);
}

void Director::popToRootScene() {
    while (stack_.size() > 1) {
        popScene();
    }
}

// The scene keeps the stack's reference until the next switch.
void Director::leaveStack(Scene* scene) {
    leftStack_.push_back(scene);
}

// Scenes that leave the stack during the hooks below wait for the next switch.
void Director::switchScene() {
    std::vector<Scene*> left;
    left.swap(leftStack_);
    Scene* next = getNextScene();
    if (next != runningScene_) {
        Scene* previous = runningScene_;
        // No scene counts as running while onExit is called. The next scene was chosen before the
        // hooks; if onExit pops it, leftStack_ keeps it alive and the following switch takes it
        // out.
        runningScene_ = nullptr;
        if (previous) {
            previous->onExit();
            previous->release();
        }
        if (next) {
            next->retain();
            runningScene_ = next;
            next->onEnter();
            next->onEnterTransitionDidFinish();
        }
    }
    for (Scene* scene : left) {
        // Cleanup is for scenes gone for good. A scene covered by a push gets onExit but never
        // enters this list, and one popped and pushed again before the switch is still on the
        // stack, so it only loses its spare reference.
        if (scene != runningScene_ && std::find(stack_.begin(), stack_.end(), scene) == stack_.end()) {
            scene->cleanup();
        }
        scene->release();
    }
}

// --- services ----------------------------------------------------------------------------------

TextureCache* Director::getTextureCache() const {
    return TextureCache::getInstance();
}

void Director::setOpenGLView(GLView* view) {
    if (view == view_) {
        return;
    }
    // Retaining the new view before releasing the old keeps it alive even if the old one held its
    // last other reference.
    if (view) {
        view->retain();
    }
    if (view_) {
        view_->release();
    }
    view_ = view;
}

Size Director::getWinSize() const {
    return view_ ? view_->getFrameSize() : kDefaultWinSize;
}

Size Director::getVisibleSize() const {
    return view_ ? view_->getVisibleSize() : kDefaultWinSize;
}

Vec2 Director::getVisibleOrigin() const {
    return view_ ? view_->getVisibleOrigin() : Vec2::ZERO;
}

// --- tests -------------------------------------------------------------------------------------

void Director::reset() {
    // Touches are cancelled first, while the scenes are still alive.
    eventDispatcher_->cancelAllTouches();
    if (runningScene_) {
        Scene* running = runningScene_;
        runningScene_ = nullptr;
        running->onExit();
        running->cleanup();
        running->release();
    }
    // Popping only moves the references to leftStack_; no switch follows here, so the loop below
    // does the cleanup and release itself.
    while (!stack_.empty()) {
        popScene();
    }
    std::vector<Scene*> left;
    left.swap(leftStack_);
    for (Scene* scene : left) {
        scene->cleanup();
        scene->release();
    }
    scheduler_->unscheduleAll();
    scheduler_->clearFunctionsQueuedForMainThread();
    actionManager_->removeAllActions();
    eventDispatcher_->removeAllEventListeners();
    eventDispatcher_->setEnabled(true);
    setOpenGLView(nullptr);
    renderer_ = nullptr;
    animationInterval_ = 1.0 / 60;
    animating_ = true;
    totalFrames_ = 0;
    // Cleared last, so objects autoreleased during the teardown are let go before reset returns.
    AutoreleasePool::getInstance()->clear();
}

}  // namespace engine
