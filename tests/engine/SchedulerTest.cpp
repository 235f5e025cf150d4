/*
 * Steps the Scheduler through a known number of frames and compares what fired, how often and in
 * which order with exact expectations. Callbacks mostly count in the fixture's firings_, from
 * which firingFrames works out the frames they fired in, or append to a list local to the test.
 * Tests use nextFrame where 60 frames make a second and call mainLoop directly where they need a
 * longer or shorter step. Within a frame the order is updates, timers, actions, queued functions,
 * and many of the tests change the schedule from inside one of these callbacks to see whether the
 * change counts in the same frame or the next.
 */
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
#include <functional>
#include <memory>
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
        // The scene enters during this frame. Without it the node would not be running yet and its
        // timers would wait.
        testsupport::nextFrame();
        return node;
    }

    // Frame numbers (1-based, counted from now) in which the callback fired.
    std::vector<int> firingFrames(int frames) {
        std::vector<int> fired;
        for (int frame = 1; frame <= frames; ++frame) {
            // Compares the counter before and after the frame, so earlier firings are left out and
            // a frame with two firings is listed twice.
            int before = firings_;
            testsupport::nextFrame();
            for (int i = before; i < firings_; ++i) {
                fired.push_back(frame);
            }
        }
        return fired;
    }

    int firings_ = 0;
    // Its address identifies the target, and its value is not used.
    int target_ = 0;  // timers need not belong to nodes
};

struct TimerCase {
    const char* name;
    float interval;
    // Counts the firings after the first, so 0 fires once and 2 fires three times.
    unsigned int repeat;
    // When above 0 it replaces the interval as the wait before the first firing. With 0.5 s and an
    // interval of 0.25 s the timer fires at frame 30, then every 15 frames: 45 and 60.
    float delay;
    // Runs past the last expected firing, so one firing too many would be caught as well as one
    // missing.
    int frames;
    std::vector<int> expectedFrames;
};

class TimerFiring : public SchedulerTest, public ::testing::WithParamInterface<TimerCase> {};

// The frames must match exactly. A tenth of a second is 6 frames, so a timer that lost a little in
// rounding would fire at 7 and fail.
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
    // Holds three whole intervals of 0.1 s with 0.05 s left over. The callback runs three times
    // and receives the interval each time, not the length of the frame.
    Director::getInstance()->mainLoop(0.35f);
    EXPECT_EQ(received, (std::vector<float>{0.1f, 0.1f, 0.1f}));
    Director::getInstance()->mainLoop(0.05f);
    EXPECT_EQ(received.size(), 4u) << "the 0.05 s kept from the long frame counts";
}

TEST_F(SchedulerTest, FrameRunsUpdatesTimersActionsThenQueuedFunctions) {
    std::vector<std::string> order;
    // Writes to the test's list through a pointer, which has to be set before scheduleUpdate
    // starts the calls.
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

    // The four are registered in the reverse of the order expected below, so that order must come
    // from the frame itself and not from registration.
    scheduler()->performFunctionInMainThread([&] { order.push_back("queued"); });
    node->runAction(engine::CallFunc::create([&] { order.push_back("action"); }));
    node->schedule([&](float) { order.push_back("timer"); }, "t");
    node->scheduleUpdate();
    testsupport::nextFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"update", "timer", "action", "queued"}));
}

TEST_F(SchedulerTest, PausedTargetKeepsItsTimeUntilResumed) {
    scheduler()->schedule([this](float) { ++firings_; }, &target_, 0.5f, false, "t");
    // 20 frames before the pause and 10 after it make the 30 that 0.5 s needs. The 100 in between
    // add nothing.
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
    // Three frames give three firings, so the frames missed during the pause are not made up.
    EXPECT_EQ(firings_, 3);

    // Keeps the node alive after its parent lets go of it, because isScheduled is still called on
    // it below.
    node->retain();
    node->removeFromParentAndCleanup(true);
    EXPECT_FALSE(node->isScheduled("tick"));
    node->release();
}

TEST_F(SchedulerTest, TimerScheduledOffStageWaitsForTheNodeToEnter) {
    auto* node = engine::Node::create();
    // The node has no parent yet, so without this reference it would be destroyed when the pool
    // drains at the end of the first frame.
    node->retain();
    node->schedule([this](float) { ++firings_; }, "tick");
    testsupport::advanceFrames(3);
    EXPECT_EQ(firings_, 0);

    auto* scene = engine::Scene::create();
    scene->addChild(node);
    // The scene holds the node from here on, so the test can give up its own reference.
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
        // This timer was scheduled before "second", so "second" would still have its turn in this
        // very frame. A count of 0 shows that the removal takes effect during the walk.
        scheduler()->unschedule("second", &target_);
        // A callback may remove its own timer while it is running; it just is not called again.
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
        // Schedules the timer a single time. Doing so in every frame would replace it over and
        // over and put off its start each time.
        if (!scheduler()->isScheduled("late", &target_)) {
            // Updates come before timers, so this timer exists before the timers of frame 1 are
            // reached. It must still wait, and first fires in frame 2.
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
    // Target and key together identify a timer. The first callback is dropped without having
    // fired, and the new one takes over.
    scheduler()->schedule([this](float) { ++firings_; }, &target_, 0, false, "k");
    testsupport::advanceFrames(2);
    EXPECT_EQ(old, 0);
    EXPECT_EQ(firings_, 2);
}

// Each target's name, written when its timer fires.
struct Named {
    std::string name;
};

TEST_F(SchedulerTest, TimersFireInTheOrderScheduledAcrossTargetsAfterRemovalsAndReplacements) {
    // Created at full size, because the addresses of the elements are the targets and would change
    // if the vector grew.
    std::vector<Named> targets(40);
    std::string log;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        targets[i].name = std::to_string(i);
        scheduler()->schedule([&log, &targets, i](float) { log += targets[i].name + " "; }, &targets[i], 0, false, "t");
    }
    // Most of them go (so the remaining ones are closed up), one is scheduled again and goes last.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // Leaves the targets 0, 8, 16, 24 and 32.
        if (i % 8 != 0) {
            scheduler()->unscheduleAllForTarget(&targets[i]);
        }
    }
    // Target 8 still has its timer under this key, so this replaces it. The new timer does not
    // keep the old place but goes to the end of the order.
    scheduler()->schedule([&log](float) { log += "8again "; }, &targets[8], 0, false, "t");
    testsupport::nextFrame();
    EXPECT_EQ(log, "0 16 24 32 8again ");
}

// Lower priorities run first, and equal ones run in the order they were scheduled.
TEST_F(SchedulerTest, UpdatesRunByPriorityThenOrderScheduledIncludingThoseAddedDuringAFrame) {
    std::vector<Named> targets(6);
    std::string log;
    auto updateOf = [&log](const char* name) { return [&log, name](float) { log += std::string(name) + " "; }; };
    scheduler()->scheduleUpdate(&targets[0], 5, false, updateOf("a5"));
    scheduler()->scheduleUpdate(&targets[1], -1, false, updateOf("b-1"));
    scheduler()->scheduleUpdate(&targets[2], 5, false, [&](float) {
        log += "c5 ";
        // The "once" timer serves as a flag: its callback does nothing, but as long as it is
        // scheduled the additions below are not repeated.
        if (!scheduler()->isScheduled("once", &targets[2])) {
            scheduler()->schedule([](float) {}, &targets[2], 1, false, "once");
            // Added during the walk: first run in the next frame, each in its priority's place.
            scheduler()->scheduleUpdate(&targets[3], 0, false, updateOf("d0"));
            scheduler()->scheduleUpdate(&targets[4], 5, false, updateOf("e5"));
            scheduler()->scheduleUpdate(&targets[5], 9, false, updateOf("f9"));
            // a5 has already run in this frame, as it stands before c5, so it is missing from the
            // second frame on.
            scheduler()->unscheduleUpdate(&targets[0]);
        }
    });
    testsupport::nextFrame();
    EXPECT_EQ(log, "b-1 a5 c5 ");
    log.clear();
    testsupport::nextFrame();
    EXPECT_EQ(log, "b-1 d0 c5 e5 f9 ");
    log.clear();
    // The target already has an update with priority -1. Scheduling it again moves that update
    // instead of adding a second, and places it after e5.
    scheduler()->scheduleUpdate(&targets[1], 5, false, updateOf("b5"));
    testsupport::nextFrame();
    EXPECT_EQ(log, "d0 c5 e5 b5 f9 ") << "scheduled again: last of its new priority";
}

TEST_F(SchedulerTest, TargetRemovingAllItsTimersFromItsOwnCallbackStopsThemAndKeepsTheOthers) {
    int other = 0;
    int sibling = 0;
    auto held = std::make_shared<int>(7);  // the running callback's captures stay valid
    scheduler()->schedule([&, held](float) {
        ++firings_;
        // Removes the timer whose callback is running, its sibling and the target's update, all in
        // the middle of the callback.
        scheduler()->unscheduleAllForTarget(&target_);
        // Reads a capture after the removal, so the scheduler must keep the callback alive until
        // it returns. The one firing adds 1 and then 7, which makes 8; a second would make 16.
        firings_ += *held;
    }, &target_, 0.01f, false, "first");
    scheduler()->schedule([&](float) { ++sibling; }, &target_, 0, false, "second");
    scheduler()->scheduleUpdate(&target_, 0, false, [&](float) { ++sibling; });
    scheduler()->schedule([&](float) { ++other; }, &other, 0, false, "other");
    testsupport::advanceFrames(3);
    EXPECT_EQ(firings_, 8) << "fired once, with no catch-up firing after its removal";
    EXPECT_EQ(sibling, 1) << "the update ran before the timers, the other timer never";
    EXPECT_EQ(other, 3);
    // The one reference left is the test's own local, so the scheduler no longer holds the removed
    // callback.
    EXPECT_EQ(held.use_count(), 1) << "let go once the frame is over";
    EXPECT_FALSE(scheduler()->isScheduled("second", &target_));
}

TEST_F(SchedulerTest, TimerSchedulingItsOwnKeyAgainFromItsCallbackIsReplacedFromTheNextFrame) {
    std::vector<std::string> fired;
    std::function<void(float)> second = [&](float) { fired.push_back("second"); };
    scheduler()->schedule([&](float) {
        fired.push_back("first");
        // Replaces the timer while it still has whole intervals of this frame to catch up on. The
        // old callback loses them, and the new one does not inherit them.
        scheduler()->schedule(second, &target_, 0.01f, false, "k");
    }, &target_, 0.01f, false, "k");
    Director::getInstance()->mainLoop(0.05f);  // would catch up five times
    EXPECT_EQ(fired, (std::vector<std::string>{"first"}));
    // Two intervals of 0.01 s fit in this step, so the new callback fires twice.
    Director::getInstance()->mainLoop(0.02f);
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "second", "second"}));
}

TEST_F(SchedulerTest, UnscheduleAllFromACallbackStopsEverythingForTheRestOfTheFrame) {
    int later = 0;
    scheduler()->scheduleUpdate(&target_, 0, false, [&](float) {
        ++firings_;
        // Called during the updates, so the timer of `later` has not had its turn in this frame
        // and must not get it.
        scheduler()->unscheduleAll();
    });
    scheduler()->schedule([&](float) { ++later; }, &later, 0, false, "t");
    testsupport::advanceFrames(2);
    EXPECT_EQ(firings_, 1);
    EXPECT_EQ(later, 0);
    // The scheduler can still be used after being emptied.
    scheduler()->schedule([&](float) { ++later; }, &later, 0, false, "t");
    testsupport::nextFrame();
    EXPECT_EQ(later, 1);
}

// Calls `onDestroy` when the callback holding it is let go.
struct Guard {
    // Must be set before the guard is destroyed, since calling an empty std::function throws.
    std::function<void()> onDestroy;
    ~Guard() { onDestroy(); }
};

TEST_F(SchedulerTest, CallbackWhoseReleaseRemovesAnotherTargetsTimersLeavesTheSchedulerSound) {
    int other = 0;
    int kept = 0;
    auto guard = std::make_shared<Guard>();
    // Calls back into the scheduler while it is letting go of a callback, both removing one
    // target's timers and adding a timer for another.
    guard->onDestroy = [&] {
        scheduler()->unscheduleAllForTarget(&other);
        scheduler()->schedule([&](float) { ++kept; }, &kept, 0, false, "t");
    };
    scheduler()->schedule([guard](float) {}, &target_, 0, false, "t");
    // Leaves the scheduled callback as the sole owner of the guard.
    guard.reset();
    scheduler()->schedule([&](float) { ++other; }, &other, 0, false, "t");
    // Letting go of the callback destroys the guard and so runs onDestroy. The counts below need
    // that to happen before the first frame's timers: 0 for `other`, and 2 for `kept` after two
    // frames.
    scheduler()->unscheduleAllForTarget(&target_);
    testsupport::advanceFrames(2);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(kept, 2);
}

TEST_F(SchedulerTest, PauseOutlivesTheTargetsTimersUntilResumedOrUnscheduledAll) {
    // The target has no timers yet. The pause is kept for the target itself, so it also holds
    // timers scheduled later.
    scheduler()->pauseTarget(&target_);
    scheduler()->schedule([this](float) { ++firings_; }, &target_, 0, false, "t");
    // Removing the last timer by its key leaves the pause in place.
    scheduler()->unschedule("t", &target_);
    EXPECT_TRUE(scheduler()->isTargetPaused(&target_));
    scheduler()->schedule([this](float) { ++firings_; }, &target_, 0, false, "t");
    testsupport::nextFrame();
    EXPECT_EQ(firings_, 0);
    scheduler()->resumeTarget(&target_);
    testsupport::nextFrame();
    EXPECT_EQ(firings_, 1);

    scheduler()->pauseTarget(&target_);
    // Unlike unscheduling by key, this forgets the pause too, so the next timer fires without a
    // resume.
    scheduler()->unscheduleAllForTarget(&target_);
    EXPECT_FALSE(scheduler()->isTargetPaused(&target_));
    scheduler()->schedule([this](float) { ++firings_; }, &target_, 0, false, "t");
    testsupport::nextFrame();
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
                // Packs the thread and its position into one number: 2057 comes from thread 2 with
                // i = 57. The check below takes it apart again with / and % by 1000.
                int value = t * 1000 + i;
                scheduler()->performFunctionInMainThread([&ran, value] { ran.push_back(value); });
                ++queued;
            }
        });
    }
    for (auto& thread : threads) {
        // All 400 functions are queued before the main thread adds its own, so -1 must come last.
        thread.join();
    }
    scheduler()->performFunctionInMainThread([&] {
        ran.push_back(-1);
        // Queued while the queue is being run, so it waits for the next frame. This one therefore
        // ends with 400 + 1 = 401 entries.
        scheduler()->performFunctionInMainThread([&] { ran.push_back(-2); });
    });
    testsupport::nextFrame();
    ASSERT_EQ(ran.size(), 401u);
    EXPECT_EQ(ran.back(), -1);
    // Each thread's functions run in the order that thread queued them.
    std::vector<int> lastOfThread(4, -1);
    // Stops before the last entry, the -1, which holds no thread or position. The starting value
    // of -1 lets position 0 pass the check.
    for (std::size_t i = 0; i + 1 < ran.size(); ++i) {
        int thread = ran[i] / 1000;
        EXPECT_LT(lastOfThread[thread], ran[i] % 1000);
        lastOfThread[thread] = ran[i] % 1000;
    }
    testsupport::nextFrame();
    EXPECT_EQ(ran.back(), -2);
}

}  // namespace
