#include "engine/scene/ActionInstant.h"
#include "engine/scene/ActionInterval.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "support/EngineFixture.h"
#include "support/FrameStepping.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::Director;
using engine::Scheduler;

class SchedulerTest : public testsupport::EngineFixture {
protected:
    Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }

    // A node in a running scene.
    engine::Node* runningNode() {
        auto* scene = engine::Scene::create();
        auto* node = engine::Node::create();
        scene->addChild(node);
        Director::getInstance()->runWithScene(scene);
        testsupport::nextFrame();
        return node;
    }

    // Frame numbers (1-based, counted from now) in which the callback fired.
    std::vector<int> firingFrames(int frames) {
        std::vector<int> fired;
        for (int frame = 1; frame <= frames; ++frame) {
            int before = firings_;
            testsupport::nextFrame();
            for (int i = before; i < firings_; ++i) {
                fired.push_back(frame);
            }
        }
        return fired;
    }

    int firings_ = 0;
    int target_ = 0;  // timers need not belong to nodes
};

struct TimerCase {
    const char* name;
    float interval;
    unsigned int repeat;
    float delay;
    int frames;
    std::vector<int> expectedFrames;
};

class TimerFiring : public SchedulerTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerFiring, FiresOnTheExactFrames) {
    const TimerCase& c = GetParam();
    scheduler()->schedule([this](float) { ++firings_; }, &target_, c.interval, c.repeat, c.delay, false, "t");
    EXPECT_EQ(firingFrames(c.frames), c.expectedFrames);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimerFiring,
    ::testing::Values(
        TimerCase{"halfSecondInterval", 0.5f, Scheduler::REPEAT_FOREVER, 0, 95, {30, 60, 90}},
        TimerCase{"everyFrame", 0, Scheduler::REPEAT_FOREVER, 0, 3, {1, 2, 3}},
        TimerCase{"onceAfterDelay", 0, 0, 1.0f, 90, {60}},
        TimerCase{"delayThenTwoRepeats", 0.25f, 2, 0.5f, 120, {30, 45, 60}},
        TimerCase{"tenthOfASecond", 0.1f, 3, 0, 60, {6, 12, 18, 24}}),
    [](const ::testing::TestParamInfo<TimerCase>& info) { return std::string(info.param.name); });

TEST_F(SchedulerTest, LongFrameCatchesUpEveryWholeIntervalAndKeepsTheRest) {
    std::vector<float> received;
    scheduler()->schedule([&](float dt) { received.push_back(dt); }, &target_, 0.1f, false, "t");
    Director::getInstance()->mainLoop(0.35f);
    EXPECT_EQ(received, (std::vector<float>{0.1f, 0.1f, 0.1f}));
    Director::getInstance()->mainLoop(0.05f);
    EXPECT_EQ(received.size(), 4u) << "the 0.05 s kept from the long frame counts";
}

TEST_F(SchedulerTest, FrameRunsUpdatesTimersActionsThenQueuedFunctions) {
    std::vector<std::string> order;
    struct Ticking : engine::Node {
        std::vector<std::string>* order = nullptr;
        void update(float) override { order->push_back("update"); }
    };
    auto* scene = engine::Scene::create();
    auto* node = new Ticking();
    node->autorelease();
    node->order = &order;
    scene->addChild(node);
    Director::getInstance()->runWithScene(scene);
    testsupport::nextFrame();

    scheduler()->performFunctionInMainThread([&] { order.push_back("queued"); });
    node->runAction(engine::CallFunc::create([&] { order.push_back("action"); }));
    node->schedule([&](float) { order.push_back("timer"); }, "t");
    node->scheduleUpdate();
    testsupport::nextFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"update", "timer", "action", "queued"}));
}

TEST_F(SchedulerTest, PausedTargetKeepsItsTimeUntilResumed) {
    scheduler()->schedule([this](float) { ++firings_; }, &target_, 0.5f, false, "t");
    testsupport::advanceFrames(20);
    scheduler()->pauseTarget(&target_);
    testsupport::advanceFrames(100);
    EXPECT_EQ(firings_, 0);
    scheduler()->resumeTarget(&target_);
    EXPECT_EQ(firingFrames(10), (std::vector<int>{10}));
}

TEST_F(SchedulerTest, NodeTimersPauseWithTheNodeAndStopWithCleanup) {
    engine::Node* node = runningNode();
    node->schedule([this](float) { ++firings_; }, "tick");
    node->pause();
    testsupport::advanceFrames(3);
    EXPECT_EQ(firings_, 0);
    node->resume();
    testsupport::advanceFrames(3);
    EXPECT_EQ(firings_, 3);

    node->retain();
    node->removeFromParentAndCleanup(true);
    EXPECT_FALSE(node->isScheduled("tick"));
    node->release();
}

TEST_F(SchedulerTest, TimerScheduledOffStageWaitsForTheNodeToEnter) {
    auto* node = engine::Node::create();
    node->retain();
    node->schedule([this](float) { ++firings_; }, "tick");
    testsupport::advanceFrames(3);
    EXPECT_EQ(firings_, 0);

    auto* scene = engine::Scene::create();
    scene->addChild(node);
    node->release();
    Director::getInstance()->runWithScene(scene);
    testsupport::advanceFrames(3);
    EXPECT_EQ(firings_, 2) << "enters in the first frame's switch, after that frame's timers";
}

TEST_F(SchedulerTest, UnscheduleFromInsideACallbackStopsOthersAtOnce) {
    int second = 0;
    int other = 0;
    scheduler()->schedule([&](float) {
        ++firings_;
        scheduler()->unschedule("second", &target_);
        scheduler()->unschedule("first", &target_);
    }, &target_, 0, false, "first");
    scheduler()->schedule([&](float) { ++second; }, &target_, 0, false, "second");
    scheduler()->schedule([&](float) { ++other; }, &other, 0, false, "other");
    testsupport::advanceFrames(3);
    EXPECT_EQ(firings_, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(other, 3);
    EXPECT_FALSE(scheduler()->isScheduled("first", &target_));
}

TEST_F(SchedulerTest, TimerScheduledDuringAFrameStartsInTheNext) {
    std::vector<int> lateFired;
    scheduler()->scheduleUpdate(&target_, 0, false, [&](float) {
        if (!scheduler()->isScheduled("late", &target_)) {
            scheduler()->schedule([&](float) { lateFired.push_back(static_cast<int>(Director::getInstance()->getTotalFrames())); },
                                  &target_, 0, false, "late");
        }
    });
    testsupport::advanceFrames(3);
    EXPECT_EQ(lateFired, (std::vector<int>{2, 3}));
}

TEST_F(SchedulerTest, SchedulingAKeyAgainReplacesIt) {
    int old = 0;
    scheduler()->schedule([&](float) { ++old; }, &target_, 0, false, "k");
    scheduler()->schedule([this](float) { ++firings_; }, &target_, 0, false, "k");
    testsupport::advanceFrames(2);
    EXPECT_EQ(old, 0);
    EXPECT_EQ(firings_, 2);
}

TEST_F(SchedulerTest, MainThreadQueueIsFifoAcrossThreadsAndDefersWhatRunningFunctionsQueue) {
    std::vector<int> ran;
    std::atomic<int> queued{0};
    std::vector<std::thread> threads;
    std::vector<std::vector<int>> perThread(4);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 100; ++i) {
                int value = t * 1000 + i;
                scheduler()->performFunctionInMainThread([&ran, value] { ran.push_back(value); });
                ++queued;
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    scheduler()->performFunctionInMainThread([&] {
        ran.push_back(-1);
        scheduler()->performFunctionInMainThread([&] { ran.push_back(-2); });
    });
    testsupport::nextFrame();
    ASSERT_EQ(ran.size(), 401u);
    EXPECT_EQ(ran.back(), -1);
    // Each thread's functions run in the order that thread queued them.
    std::vector<int> lastOfThread(4, -1);
    for (std::size_t i = 0; i + 1 < ran.size(); ++i) {
        int thread = ran[i] / 1000;
        EXPECT_LT(lastOfThread[thread], ran[i] % 1000);
        lastOfThread[thread] = ran[i] % 1000;
    }
    testsupport::nextFrame();
    EXPECT_EQ(ran.back(), -2);
}

}  // namespace
