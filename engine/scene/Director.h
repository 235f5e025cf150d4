#pragma once

#include "engine/base/Types.h"

#include <cstdint>
#include <vector>

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Scene;
class SceneRenderer;
class Scheduler;
class TextureCache;

// Owns the frame loop and the scene stack. mainLoop(dt) runs one frame: the scheduler (update
// callbacks, timers, actions, then the main-thread queue), the pending scene switch, the visit
// (transforms; drawing when a renderer is attached), then the release pool and the settings store's
// write of the changes made during the frame.
//
// push, pop, replace and pop-to-root change the stack at once; the running scene follows at the next
// frame: the old scene's onExit, then the new one's onEnter and onEnterTransitionDidFinish. A scene
// that left the stack stays alive until that switch.
class Director {
public:
    static Director* getInstance();

    void mainLoop(float dt);
    // One frame of the animation interval.
    void mainLoop();

    void runWithScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    void replaceScene(Scene* scene);
    void popToRootScene();
    // The scene that has entered; null before the first frame after runWithScene.
    Scene* getRunningScene() const { return runningScene_; }
    std::size_t getSceneCount() const { return stack_.size(); }
    // The scene the next frame will run (top of the stack).
    Scene* getNextScene() const { return stack_.empty() ? nullptr : stack_.back(); }
    // The bottom of the stack (the scene that popToRootScene keeps).
    Scene* getRootScene() const { return stack_.empty() ? nullptr : stack_.front(); }

    Scheduler* getScheduler() const { return scheduler_; }
    ActionManager* getActionManager() const { return actionManager_; }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_; }
    TextureCache* getTextureCache() const;

    // Retained. Without a view the screen is 1136x640 points.
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return view_; }
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    void setAnimationInterval(double interval) { animationInterval_ = interval; }
    double getAnimationInterval() const { return animationInterval_; }
    // While stopped a frame only runs the main-thread queue and drains the release pool, so bridge
    // messages are still delivered in the background.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    uint64_t getTotalFrames() const { return totalFrames_; }

    // Not owned; null detaches.
    void setRenderer(SceneRenderer* renderer) { renderer_ = renderer; }
    SceneRenderer* getRenderer() const { return renderer_; }

    // Tests: exits and drops every scene, timer, action, listener, queued function and the view, and
    // drains the release pool.
    void reset();

private:
    Director();
    void switchScene();
    // The release pool, then the settings changed during the frame.
    void endFrame();
    void leaveStack(Scene* scene);

    Scheduler* scheduler_;
    ActionManager* actionManager_;
    EventDispatcher* eventDispatcher_;
    GLView* view_ = nullptr;
    SceneRenderer* renderer_ = nullptr;

    std::vector<Scene*> stack_;
    std::vector<Scene*> leftStack_;
    Scene* runningScene_ = nullptr;

    double animationInterval_ = 1.0 / 60;
    bool animating_ = true;
    uint64_t totalFrames_ = 0;
};

}  // namespace engine
