/*
 * Runs the built-in actions on a node in a live scene, steps fixed frames and checks the node's
 * state and the number of actions left. The expected numbers follow from 60 frames to the second,
 * so an action of 0.5 s has to finish in frame 30. Tables of cases cover durations, easing curves
 * and blinking, while single tests cover pausing, removal, stopping from a callback, starting an
 * action twice and a user-defined action. Each test starts from a fresh scene with one child node.
 */
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"
#include "support/FrameStepping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

class ActionTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene_ = engine::Scene::create();
        node_ = engine::Node::create();
        scene_->addChild(node_);
        engine::Director::getInstance()->runWithScene(scene_);
        testsupport::nextFrame();
    }

    // The frame (counted from now) in which the node's last action finished, or 0.
    int framesUntilIdle(int limit) {
        // The count is read after each frame, so even an instant action gives 1.
        for (int frame = 1; frame <= limit; ++frame) {
            testsupport::nextFrame();
            if (node_->getNumberOfRunningActions() == 0) {
                return frame;
            }
        }
        // No case expects 0, so an action that never ends shows up as a wrong frame count.
        return 0;
    }

    engine::Scene* scene_ = nullptr;
    engine::Node* node_ = nullptr;
};

// The action is built by a function because the tables are filled when tests are registered,
// before a fixture has set up the engine.
struct TimingCase {
    const char* name;
    std::function<engine::Action*()> make;
    int expectedFrames;
    std::function<void(engine::Node*)> checkEnd;
};

class ActionTiming : public ActionTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(ActionTiming, FinishesOnTheFrameItsTimeIsReachedWithTheExactEndState) {
    const TimingCase& c = GetParam();
    // The relative cases build on this start: moving by (-10, 5) ends at (0, 25).
    node_->setPosition(10, 20);
    node_->runAction(c.make());
    // The limit is ten times the longest expected run, so a late finish is reported with its real
    // frame.
    EXPECT_EQ(framesUntilIdle(600), c.expectedFrames);
    c.checkEnd(node_);
}

// 0.25 s gives 15 frames and 0.1 s gives 6. Five rounds of 0.1 s take 30 frames and bring x from
// 10 to 15; that sum of small moves is compared with a float tolerance, the other end states
// exactly.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActionTiming,
    ::testing::Values(
        TimingCase{"moveTo", [] { return engine::MoveTo::create(0.5f, Vec2(110, 70)); }, 30,
                   [](engine::Node* n) { EXPECT_EQ(n->getPosition(), Vec2(110, 70)); }},
        TimingCase{"moveBy", [] { return engine::MoveBy::create(1.0f, Vec2(-10, 5)); }, 60,
                   [](engine::Node* n) { EXPECT_EQ(n->getPosition(), Vec2(0, 25)); }},
        TimingCase{"scaleTo", [] { return engine::ScaleTo::create(0.25f, 2.0f, 3.0f); }, 15,
                   [](engine::Node* n) { EXPECT_EQ(n->getScaleX(), 2.0f); EXPECT_EQ(n->getScaleY(), 3.0f); }},
        TimingCase{"fadeOut", [] { return engine::FadeOut::create(0.1f); }, 6,
                   [](engine::Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        TimingCase{"tintTo", [] { return engine::TintTo::create(0.2f, 10, 20, 30); }, 12,
                   [](engine::Node* n) { EXPECT_EQ(n->getColor(), engine::Color3B(10, 20, 30)); }},
        TimingCase{"rotateBy", [] { return engine::RotateBy::create(0.5f, 450); }, 30,
                   [](engine::Node* n) { EXPECT_EQ(n->getRotation(), 450.0f); }},
        TimingCase{"easedMove", [] { return engine::EaseInOut::create(engine::MoveTo::create(0.5f, Vec2(1, 2)), 3); }, 30,
                   [](engine::Node* n) { EXPECT_EQ(n->getPosition(), Vec2(1, 2)); }},
        TimingCase{"sequenceWithCall",
                   [] {
                       // The placement takes no time, so the frames are 30 + 0 + 30. The move
                       // starts from the placed position, which gives (8, 8) and not an offset
                       // from (10, 20).
                       return engine::Sequence::create(engine::DelayTime::create(0.5f), engine::Place::create(Vec2(7, 7)),
                                                       engine::MoveBy::create(0.5f, Vec2(1, 1)), nullptr);
                   },
                   60, [](engine::Node* n) { EXPECT_EQ(n->getPosition(), Vec2(8, 8)); }},
        TimingCase{"spawn",
                   [] {
                       // A spawn lasts as long as its longest part: the move is over after 15
                       // frames, the scaling after 30.
                       return engine::Spawn::create(engine::MoveTo::create(0.25f, Vec2(3, 3)),
                                                    engine::ScaleTo::create(0.5f, 2), nullptr);
                   },
                   30, [](engine::Node* n) { EXPECT_EQ(n->getPosition(), Vec2(3, 3)); EXPECT_EQ(n->getScale(), 2.0f); }},
        TimingCase{"repeat", [] { return engine::Repeat::create(engine::MoveBy::create(0.1f, Vec2(1, 0)), 5); }, 30,
                   [](engine::Node* n) { EXPECT_FLOAT_EQ(n->getPositionX(), 15); }},
        TimingCase{"instant", [] { return engine::Hide::create(); }, 1,
                   [](engine::Node* n) { EXPECT_FALSE(n->isVisible()); }}),
    [](const ::testing::TestParamInfo<TimingCase>& info) { return std::string(info.param.name); });

struct EaseCase {
    const char* name;
    std::function<engine::ActionInterval*(engine::ActionInterval*)> wrap;
    // Expected progress after a quarter of the duration; the next field holds the value at half.
    float atQuarter;
    float atHalf;
};

class Easing : public ActionTest, public ::testing::WithParamInterface<EaseCase> {};

// A 1 s move from x = 0 to x = 1 shows the eased progress as the position.
TEST_P(Easing, ShapesProgressAndEndsExactly) {
    const EaseCase& c = GetParam();
    node_->setPosition(0, 0);
    node_->runAction(c.wrap(engine::MoveTo::create(1.0f, Vec2(1, 0))));
    // 15 frames are a quarter of the second, and the next 15 bring it to half.
    testsupport::advanceFrames(15);
    EXPECT_NEAR(node_->getPositionX(), c.atQuarter, 1e-4);
    testsupport::advanceFrames(15);
    EXPECT_NEAR(node_->getPositionX(), c.atHalf, 1e-4);
    testsupport::advanceFrames(30);
    // The curve may be approximate on the way, but the end must be hit exactly.
    EXPECT_EQ(node_->getPositionX(), 1.0f);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

// At a quarter, easeIn2 gives 0.25 squared, 0.0625, and easeOut2 its square root, 0.5. cubicOut
// gives 1 - 0.75 cubed, 0.578125. The in-out curves pass through 0.5 at half.
INSTANTIATE_TEST_SUITE_P(
    Cases, Easing,
    ::testing::Values(
        EaseCase{"easeIn2", [](engine::ActionInterval* a) { return engine::EaseIn::create(a, 2); }, 0.0625f, 0.25f},
        EaseCase{"easeOut2", [](engine::ActionInterval* a) { return engine::EaseOut::create(a, 2); }, 0.5f, 0.70710678f},
        EaseCase{"easeInOut2", [](engine::ActionInterval* a) { return engine::EaseInOut::create(a, 2); }, 0.125f, 0.5f},
        EaseCase{"cubicIn", [](engine::ActionInterval* a) { return engine::EaseCubicActionIn::create(a); }, 0.015625f, 0.125f},
        EaseCase{"cubicOut", [](engine::ActionInterval* a) { return engine::EaseCubicActionOut::create(a); }, 0.578125f, 0.875f},
        EaseCase{"cubicInOut", [](engine::ActionInterval* a) { return engine::EaseCubicActionInOut::create(a); }, 0.0625f, 0.5f}),
    [](const ::testing::TestParamInfo<EaseCase>& info) { return std::string(info.param.name); });

TEST_F(ActionTest, CallAfterDelayRunsInTheFrameTheDelayEnds) {
    int calledInFrame = 0;
    int frame = 0;
    // The callback reads the loop variable by reference, so it stores the frame being stepped; 0
    // would mean it never ran. The call shares frame 30 with the end of the delay instead of
    // waiting for 31.
    node_->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                              engine::CallFunc::create([&] { calledInFrame = frame; }), nullptr));
    for (frame = 1; frame <= 40; ++frame) {
        testsupport::nextFrame();
    }
    EXPECT_EQ(calledInFrame, 30);
}

struct BlinkCase {
    const char* name;
    bool visibleAtStart;
    int framesBeforeStop;  // 0: run to the end
};

class BlinkRestore : public ActionTest, public ::testing::WithParamInterface<BlinkCase> {};

TEST_P(BlinkRestore, PutsBackTheVisibilityItStartedWith) {
    const BlinkCase& c = GetParam();
    node_->setVisible(c.visibleAtStart);
    auto* blink = engine::Blink::create(1.0f, 5);
    blink->setTag(7);
    node_->runAction(blink);
    bool toggled = false;
    // One frame more than the 60 the blink lasts, so that it is certainly over.
    int frames = c.framesBeforeStop ? c.framesBeforeStop : 61;
    for (int i = 0; i < frames; ++i) {
        testsupport::nextFrame();
        // Without this, a blink that never changed anything would pass the final comparison.
        toggled = toggled || node_->isVisible() != c.visibleAtStart;
    }
    if (c.framesBeforeStop) {
        node_->stopActionByTag(7);
    }
    EXPECT_TRUE(toggled);
    EXPECT_EQ(node_->isVisible(), c.visibleAtStart);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

// Five blinks in 60 frames take 12 frames each, so the stops after 4 and 10 frames fall in the
// first and the second half of the first blink.
INSTANTIATE_TEST_SUITE_P(Cases, BlinkRestore,
                         ::testing::Values(BlinkCase{"visibleRunToEnd", true, 0}, BlinkCase{"hiddenRunToEnd", false, 0},
                                           BlinkCase{"visibleStoppedWhileOff", true, 4},
                                           BlinkCase{"hiddenStoppedWhileOn", false, 10}),
                         [](const ::testing::TestParamInfo<BlinkCase>& info) { return std::string(info.param.name); });

TEST_F(ActionTest, RepeatForeverCarriesLeftoverTimeIntoTheNextRound) {
    node_->setPosition(0, 0);
    node_->runAction(engine::RepeatForever::create(engine::MoveBy::create(0.1f, Vec2(1, 0))));
    // A round takes 6 frames, so 63 frames make 10.5 rounds of one unit each. Time lost at the
    // round ends would leave x short of 10.5.
    testsupport::advanceFrames(63);
    EXPECT_NEAR(node_->getPositionX(), 10.5f, 1e-3);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, ActionsPauseWithTheirNodeAndSurviveRemovalWithoutCleanup) {
    node_->setPosition(0, 0);
    // One unit per frame, so the position tells how many frames the action has really run.
    node_->runAction(engine::MoveBy::create(1.0f, Vec2(60, 0)));
    testsupport::advanceFrames(10);
    node_->pause();
    testsupport::advanceFrames(10);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 10);
    node_->resume();

    // Removal gives up the scene's reference, so the test holds its own until the node is back
    // under the scene.
    node_->retain();
    node_->removeFromParentAndCleanup(false);
    testsupport::advanceFrames(10);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 10) << "off stage, the action waits";
    scene_->addChild(node_);
    node_->release();
    // The 20 frames spent paused and off stage do not count: 10 were run, and the other 50
    // complete the move.
    testsupport::advanceFrames(50);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 60);
}

TEST_F(ActionTest, RemovalWithCleanupStopsActions) {
    node_->runAction(engine::MoveBy::create(1.0f, Vec2(60, 0)));
    // Keeps the node alive after its removal, so that its actions can still be counted.
    node_->retain();
    node_->removeFromParentAndCleanup(true);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
    node_->release();
}

TEST_F(ActionTest, StopByTagLeavesTheOthers) {
    auto* move = engine::MoveBy::create(1.0f, Vec2(60, 0));
    move->setTag(1);
    auto* fade = engine::FadeOut::create(1.0f);
    fade->setTag(2);
    node_->runAction(move);
    node_->runAction(fade);
    // Checked before the removal, so the tags are known to tell the two actions apart.
    EXPECT_EQ(node_->getActionByTag(2), fade);
    node_->stopActionByTag(1);
    EXPECT_EQ(node_->getActionByTag(1), nullptr);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, RemoveSelfInASequenceTakesTheNodeOffAndLetsItGo) {
    int destroyed = 0;
    // Counts through a pointer because the counter has to be readable after the node is gone.
    struct Watched : engine::Node {
        int* destroyed = nullptr;
        ~Watched() override { ++*destroyed; }
    };
    auto* child = new Watched();
    child->destroyed = &destroyed;
    child->autorelease();
    scene_->addChild(child);
    // Taking the node off also stops its sequence, so the move behind the removal never gets its
    // turn.
    child->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f), engine::RemoveSelf::create(),
                                              engine::MoveBy::create(1, Vec2(1, 1)), nullptr));
    // 6 frames are exactly the delay, so the node must be destroyed within the very frame that
    // removes it.
    testsupport::advanceFrames(6);
    EXPECT_EQ(destroyed, 1);
    // What remains is the fixture's own node.
    EXPECT_EQ(scene_->getChildrenCount(), 1u);
}

TEST_F(ActionTest, CallbackMayStopAllActionsOfItsNode) {
    int after = 0;
    // The first call stops the sequence that is just running it. The second call must then be left
    // out although it would follow in the same frame, and the separate move is stopped as well.
    node_->runAction(engine::Sequence::create(engine::CallFunc::create([this] { node_->stopAllActions(); }),
                                              engine::CallFunc::create([&] { ++after; }), nullptr));
    node_->runAction(engine::MoveBy::create(1, Vec2(1, 1)));
    testsupport::advanceFrames(3);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, AnActionAlreadyRunningIsNotRunAgain) {
    node_->setPosition(0, 0);
    auto* move = engine::MoveBy::create(1.0f, Vec2(60, 0));
    node_->runAction(move);
    // Starting it again is ignored, on its own node as well as on another one.
    node_->runAction(move);
    auto* other = engine::Node::create();
    scene_->addChild(other);
    other->runAction(move);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
    testsupport::advanceFrames(30);
    // Half of the move after half of its time; an action stepped twice per frame would already
    // have arrived at 60.
    EXPECT_FLOAT_EQ(node_->getPositionX(), 30);
}

// A user action: shakes the node around where it started and puts it back at the end.
class Shake : public engine::ActionInterval {
public:
    static Shake* create(float duration, float strength) {
        auto* shake = new Shake();
        shake->strength_ = strength;
        shake->initWithDuration(duration);
        shake->autorelease();
        return shake;
    }
    // The origin is read when the action starts and not when it is created, since the node may
    // move in between.
    void startWithTarget(engine::Node* target) override {
        ActionInterval::startWithTarget(target);
        origin_ = target->getPosition();
    }
    void update(float t) override {
        // The last update needs an offset of exactly 0: sin(40) is about 0.75, so a strength of 4
        // would leave the node about 3 units off.
        float offset = t >= 1 ? 0 : strength_ * std::sin(t * 40);
        // Set from the origin and not from the current position, so the offsets do not add up.
        target_->setPosition(origin_ + Vec2(offset, 0));
        ++updates_;
    }
    int updates_ = 0;

private:
    float strength_ = 0;
    Vec2 origin_;
};

TEST_F(ActionTest, SubclassedIntervalActionRunsLikeTheBuiltIns) {
    node_->setPosition(50, 50);
    auto* shake = Shake::create(0.5f, 4);
    // The action is let go when it ends, so the test keeps a reference to read the update count
    // afterwards.
    shake->retain();
    node_->runAction(shake);
    testsupport::advanceFrames(10);
    // After 10 of 30 frames the progress is about a third, where the offset is nearly 3 units.
    EXPECT_NE(node_->getPosition(), Vec2(50, 50));
    testsupport::advanceFrames(20);
    EXPECT_EQ(node_->getPosition(), Vec2(50, 50));
    // One update per frame over 0.5 s, with no extra one at the start or the end.
    EXPECT_EQ(shake->updates_, 30);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
    shake->release();
}

}  // namespace
