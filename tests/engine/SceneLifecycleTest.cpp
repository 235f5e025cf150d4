/*
 * Drives the Director through scene changes frame by frame and compares the lifecycle hooks that
 * ran with an expected list. JournalScene appends its hooks and its destruction to one list shared
 * by the whole program, and takeJournal empties that list, so a check sees what happened since the
 * previous take. A change to the scene stack is counted at once, but the hooks run in the next
 * frame, which is why the tests check both before and after nextFrame. A parameterised suite
 * covers the stack operations; single tests cover touch handlers, timers, child nodes, stopped
 * animation and the release pool.
 */
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "support/EngineFixture.h"
#include "support/FrameStepping.h"
#include "support/TouchInjection.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Director;

// A function-local static outlives each test, so SetUp has to clear it or entries from an earlier
// test would show up in the next one.
std::vector<std::string>& journal() {
    static std::vector<std::string> entries;
    return entries;
}

// Writes its hooks and its destruction into the journal.
class JournalScene : public engine::Scene {
public:
    static JournalScene* create(const std::string& name) {
        auto* scene = new JournalScene();
        scene->name_ = name;
        scene->init();
        // Hands the creation reference to the pool. The caller owns nothing, and a scene that
        // nobody retains dies when the pool drains.
        scene->autorelease();
        return scene;
    }
    ~JournalScene() override { journal().push_back(name_ + ".destroyed"); }

    void onEnter() override {
        Scene::onEnter();
        journal().push_back(name_ + ".enter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        journal().push_back(name_ + ".entered");
    }
    void onExit() override {
        // Written before the base hook, whereas onEnter writes after it, so the base class's work
        // on leaving comes after this entry.
        journal().push_back(name_ + ".exit");
        Scene::onExit();
    }
    void cleanup() override {
        journal().push_back(name_ + ".cleanup");
        Scene::cleanup();
    }

private:
    std::string name_;
};

class SceneLifecycleTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        journal().clear();
    }
    std::vector<std::string> takeJournal() {
        std::vector<std::string> entries;
        // Swapping with an empty vector returns the entries and resets the shared list in one
        // step.
        entries.swap(journal());
        return entries;
    }
};

using Steps = std::vector<std::string>;

// One row of the suite: a change to the stack, the scene count it must give at once, and the hooks
// the next frame must run.
struct StackCase {
    const char* name;
    // Runs after A is running (and B pushed on top of it when `startWithB`).
    std::function<void()> change;
    bool startWithB;
    // Checked before any frame has run, so it describes the stack and not the running scene. For
    // "push" it is already 2 while A is still running.
    std::size_t countRightAfter;
    Steps journalOfNextFrame;
};

class SceneStackChanges : public SceneLifecycleTest, public ::testing::WithParamInterface<StackCase> {};

TEST_P(SceneStackChanges, SwitchAtTheNextFrameInHookOrderAndReleaseThen) {
    const StackCase& c = GetParam();
    Director* director = Director::getInstance();
    director->runWithScene(JournalScene::create("A"));
    testsupport::nextFrame();
    if (c.startWithB) {
        director->pushScene(JournalScene::create("B"));
        testsupport::nextFrame();
    }
    // Throws away the entries made while A, and perhaps B, came on stage, so the lists below hold
    // the effects of the change alone.
    takeJournal();

    c.change();
    EXPECT_EQ(director->getSceneCount(), c.countRightAfter);
    EXPECT_TRUE(takeJournal().empty()) << "nothing may happen before the next frame";

    testsupport::nextFrame();
    EXPECT_EQ(takeJournal(), c.journalOfNextFrame);
}

engine::Scene* makeScene(const char* name) { return JournalScene::create(name); }

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneStackChanges,
    ::testing::Values(
        StackCase{"push", [] { Director::getInstance()->pushScene(makeScene("C")); }, false, 2,
                  {"A.exit", "C.enter", "C.entered"}},
        StackCase{"pop", [] { Director::getInstance()->popScene(); }, true, 1,
                  {"B.exit", "A.enter", "A.entered", "B.cleanup", "B.destroyed"}},
        StackCase{"replace", [] { Director::getInstance()->replaceScene(makeScene("C")); }, true, 2,
                  {"B.exit", "C.enter", "C.entered", "B.cleanup", "B.destroyed"}},
        StackCase{"popToRoot",
                  [] {
                      // The count goes from 2 to 3 to 1 before any frame runs. C was not on stage,
                      // so it gets cleanup without enter or exit. Cleanup goes from the top of the
                      // stack down, but C is destroyed after B, as C was made since the last frame
                      // and its creation reference is still in the pool.
                      Director::getInstance()->pushScene(makeScene("C"));
                      Director::getInstance()->popToRootScene();
                  },
                  true, 1, {"B.exit", "A.enter", "A.entered", "C.cleanup", "B.cleanup", "B.destroyed", "C.destroyed"}},
        StackCase{"pushThenPopInOneFrame",
                  [] {
                      // B is on top again by the time the frame looks at the stack, so it neither
                      // exits nor enters, and C alone is cleaned up and destroyed.
                      Director::getInstance()->pushScene(makeScene("C"));
                      Director::getInstance()->popScene();
                  },
                  true, 2, {"C.cleanup", "C.destroyed"}}),
    [](const ::testing::TestParamInfo<StackCase>& info) { return std::string(info.param.name); });

TEST_F(SceneLifecycleTest, RunningSceneFollowsTheStackAtTheNextFrame) {
    Director* director = Director::getInstance();
    auto* first = JournalScene::create("A");
    director->runWithScene(first);
    // The scene is on the stack but does not run yet; the switch waits for the frame.
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(director->getSceneCount(), 1u);
    testsupport::nextFrame();
    EXPECT_EQ(director->getRunningScene(), first);
    EXPECT_TRUE(first->isRunning());
    EXPECT_EQ(takeJournal(), (Steps{"A.enter", "A.entered"}));
}

TEST_F(SceneLifecycleTest, ASceneMayPopItselfFromItsOwnTouchHandler) {
    Director* director = Director::getInstance();
    director->runWithScene(JournalScene::create("A"));
    auto* top = JournalScene::create("B");
    // Both scenes are stacked before the first frame, so B is the one that comes on stage and A
    // first enters after the pop.
    director->pushScene(top);
    testsupport::nextFrame();

    auto* listener = engine::EventListenerTouchOneByOne::create();
    bool stillAliveAfterPop = false;
    listener->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        director->popScene();
        // Looks at the scene while its own handler is still on the call stack. Had popScene
        // switched or released at once, the rest of the handler would be working on a scene
        // already gone.
        stillAliveAfterPop = top->getReferenceCount() > 0 && top->isRunning();
        return true;
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, top);
    takeJournal();

    testsupport::tap(100, 100);
    EXPECT_TRUE(stillAliveAfterPop);
    EXPECT_TRUE(takeJournal().empty());
    testsupport::nextFrame();
    EXPECT_EQ(takeJournal(), (Steps{"B.exit", "A.enter", "A.entered", "B.cleanup", "B.destroyed"}));
}

TEST_F(SceneLifecycleTest, ATimerMayReplaceItsOwnSceneAndIsNotCalledAgain) {
    Director* director = Director::getInstance();
    auto* scene = JournalScene::create("A");
    director->runWithScene(scene);
    testsupport::nextFrame();
    int calls = 0;
    // With interval 0 the timer is due in every frame, so a second call would show if the replaced
    // scene kept its timer.
    scene->schedule([&](float) {
        ++calls;
        director->replaceScene(JournalScene::create("B"));
    }, 0, "swap");
    takeJournal();

    // One frame is enough for both the callback and the switch it asks for, because the switch
    // comes after the timers.
    testsupport::nextFrame();
    EXPECT_EQ(takeJournal(), (Steps{"A.exit", "B.enter", "B.entered", "A.cleanup", "A.destroyed"}));
    testsupport::advanceFrames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneLifecycleTest, ChildrenFollowTheirSceneInAndOut) {
    Director* director = Director::getInstance();
    auto* scene = JournalScene::create("A");
    auto* layer = engine::Layer::create();
    auto* inner = engine::Node::create();
    layer->addChild(inner);
    scene->addChild(layer);
    director->runWithScene(scene);
    // Being in the tree of a scene that is due to run is not enough: nodes start when the scene
    // itself enters.
    EXPECT_FALSE(inner->isRunning());
    testsupport::nextFrame();
    EXPECT_TRUE(inner->isRunning());

    auto* late = engine::Node::create();
    layer->addChild(late);
    EXPECT_TRUE(late->isRunning()) << "a child added to a running node enters at once";

    // The scene beneath stays on the stack with its children, yet they must all stop running.
    director->pushScene(JournalScene::create("B"));
    testsupport::nextFrame();
    EXPECT_FALSE(inner->isRunning());
    EXPECT_FALSE(late->isRunning());
}

// A node that leaves its parent from its own enter or exit hook (as the floating Tài Xỉu layer does
// when it has nothing to show).
class LeavingNode : public engine::Node {
public:
    static LeavingNode* create(bool onEnter) {
        auto* node = new LeavingNode();
        // Chooses the hook in which the node leaves, and must be set before the node is added to a
        // running parent.
        node->onEnter_ = onEnter;
        node->init();
        node->autorelease();
        return node;
    }
    void onEnter() override {
        Node::onEnter();
        // Called after the base hook, so the node has entered completely before it is taken out.
        if (onEnter_) removeFromParent();
    }
    void onExit() override {
        Node::onExit();
        if (!onEnter_) removeFromParent();
    }

private:
    bool onEnter_ = true;
};

// The node is removed while its parent is going through its children. If the walk relied on
// positions in the live list, the removal would move the next sibling into the freed place and
// that sibling would miss its hook.
TEST_F(SceneLifecycleTest, ANodeLeavingInItsOwnHookLetsItsSiblingsFollow) {
    Director* director = Director::getInstance();
    director->runWithScene(JournalScene::create("root"));
    testsupport::nextFrame();
    for (bool onEnter : {true, false}) {
        SCOPED_TRACE(onEnter ? "leaves on enter" : "leaves on exit");
        auto* scene = JournalScene::create("A");
        engine::Node* before = engine::Node::create();
        LeavingNode* leaving = LeavingNode::create(onEnter);
        engine::Node* after = engine::Node::create();
        // The leaving node stands in the middle, so `after` is the sibling at risk. The cast gives
        // the braced list a single element type.
        for (engine::Node* child : {before, static_cast<engine::Node*>(leaving), after}) scene->addChild(child);
        director->pushScene(scene);
        testsupport::nextFrame();
        EXPECT_TRUE(before->isRunning());
        EXPECT_TRUE(after->isRunning());
        // The node that leaves on enter is already gone, which makes 2; the other one stays until
        // its scene exits, so 3 are left.
        EXPECT_EQ(scene->getChildrenCount(), onEnter ? 2u : 3u);

        director->pushScene(JournalScene::create("B"));
        testsupport::nextFrame();
        EXPECT_FALSE(before->isRunning());
        EXPECT_FALSE(after->isRunning());
        // Returns to the root scene, so the second round starts from the same stack as the first.
        director->popToRootScene();
        testsupport::nextFrame();
    }
}

TEST_F(SceneLifecycleTest, StoppedAnimationStillDeliversMainThreadFunctions) {
    Director* director = Director::getInstance();
    auto* scene = JournalScene::create("A");
    director->runWithScene(scene);
    testsupport::nextFrame();
    int ticks = 0;
    int delivered = 0;
    scene->schedule([&](float) { ++ticks; }, 0, "tick");

    // Stops timers and the frame count, while functions queued for the main thread must still be
    // delivered. The total therefore stays at the 1 frame run before the stop.
    director->stopAnimation();
    director->getScheduler()->performFunctionInMainThread([&] { ++delivered; });
    testsupport::advanceFrames(5);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(director->getTotalFrames(), 1u);

    director->startAnimation();
    testsupport::nextFrame();
    // The five frames spent stopped are not made up: one frame gives one tick.
    EXPECT_EQ(ticks, 1);
}

TEST_F(SceneLifecycleTest, ReleasePoolDrainsAtTheEndOfTheFrame) {
    Director* director = Director::getInstance();
    auto* scene = JournalScene::create("A");
    director->runWithScene(scene);
    testsupport::nextFrame();

    // Not an owning pointer. The pool's reference is the only one, so the object is gone once the
    // frame ends and the pointer must not be followed after that.
    JournalScene* madeInFrame = nullptr;
    bool aliveAfterTimers = false;
    scene->scheduleOnce([&](float) { madeInFrame = JournalScene::create("temp"); }, 0, "make");
    // Queued functions run after the timers of the same frame, so this one sees the scene the
    // timer made, with a count of 1.
    director->getScheduler()->performFunctionInMainThread([&] {
        aliveAfterTimers = madeInFrame && madeInFrame->getReferenceCount() == 1;
    });
    takeJournal();
    testsupport::nextFrame();
    EXPECT_TRUE(aliveAfterTimers);
    EXPECT_EQ(takeJournal(), (Steps{"temp.destroyed"}));
}

}  // namespace
