/*
 * Drives a pull-to-refresh list with simulated touches and stepped frames, and checks the spinner
 * and shake animations as well. The fixture puts a scrolling list inside the refresh control, and
 * a recording delegate notes each callback in order. Tests move the list with pull() or call the
 * control directly, advance the clock, then compare the recorded events with the list's offset and
 * insets. Time passes only through the stepping helpers, so the expected moments can be checked
 * closely.
 */
#include "KitFixture.h"

#include "kit/Shake.h"
#include "kit/YWActivityIndicatorView.h"
#include "kit/YWSprite.h"
#include "widgets/YWRefreshControl.h"
#include "widgets/YWRefreshControlDelegate.h"

#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"

#include "support/FrameStepping.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using engine::Size;
using engine::Vec2;

// Turns each callback into a word in one list, so a single comparison checks which callbacks came,
// how often and in what order.
class RecordingDelegate : public YWRefreshControlDelegate {
public:
    void didStartRefreshing(YWRefreshControl*) override { events.push_back("start"); }
    void didEndRefreshing(YWRefreshControl*) override { events.push_back("end"); }
    void didReachBottom(YWRefreshControl*) override { events.push_back("bottom"); }
    std::vector<std::string> events;
};

// A 400x300 list of 1000 points of content on the 1136x640 screen (85 design units = 85 points).
class YWRefreshControlTest : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_);
        list_ = engine::ScrollView::create(Size(400, 300));
        list_->setDirection(engine::ScrollView::Direction::VERTICAL);
        list_->setContentSize(Size(400, 1000));
        // The list starts at the top of its content, so a downward pull goes past the edge at once
        // instead of scrolling first.
        list_->setContentOffset(Vec2(0, kTop));
        control_ = YWRefreshControl::create(list_);
        ASSERT_NE(control_, nullptr);
        control_->setDelegate(&delegate_);
        scene_->addChild(control_);
        // One frame lets the scene enter before a test sends touches.
        testsupport::nextFrame();
    }

    // Drags one finger in six equal moves with a frame after each, so the list sees a steady drag
    // and not one jump. From 250 to 120 each move is about 21.7 points. A falling y pulls the
    // content down past its top, a rising y pulls it up past its end.
    void pull(float fromY, float toY) {
        auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        dispatcher->dispatchTouchBegan(1, Vec2(200, fromY));
        for (int step = 1; step <= 6; ++step) {
            dispatcher->dispatchTouchMoved(1, Vec2(200, fromY + (toY - fromY) * step / 6));
            testsupport::nextFrame();
        }
        dispatcher->dispatchTouchEnded(1, Vec2(200, toY));
    }

    // This is -700. Offsets run from there up to 0, which shows the end of the content.
    static constexpr float kTop = 300 - 1000;  // the offset that shows the top of the content
    engine::Scene* scene_ = nullptr;
    engine::ScrollView* list_ = nullptr;
    YWRefreshControl* control_ = nullptr;
    // The control is given this member's address. A fixture member is destroyed only after
    // TearDown(), so it outlives the engine's shutdown.
    RecordingDelegate delegate_;
};

TEST_F(YWRefreshControlTest, WrapsTheListAtItsSize) {
    EXPECT_EQ(control_->getContentSize(), Size(400, 300));
    EXPECT_EQ(list_->getParent(), control_);
    EXPECT_FALSE(control_->getTopIndicator()->isVisible());
    EXPECT_FALSE(control_->getIsRefreshing());
}

TEST_F(YWRefreshControlTest, ShortPullDoesNothingAndALongOneRefreshesOnce) {
    pull(250, 200);  // 50 points
    testsupport::advance(0.5);
    EXPECT_TRUE(delegate_.events.empty());
    // Having moved less than the refresh needs, the list springs back to its top.
    EXPECT_FLOAT_EQ(list_->getContentOffset().y, kTop);

    pull(250, 120);  // 130 points
    testsupport::advance(0.5);
    EXPECT_EQ(delegate_.events, std::vector<std::string>{"start"});
    EXPECT_TRUE(control_->getIsRefreshing());
    EXPECT_TRUE(control_->getTopIndicator()->isVisible());
    EXPECT_TRUE(control_->getTopIndicator()->isAnimating());
    // The list rests at -785 and not at -700, which leaves an 85-point strip for the spinner while
    // the refresh runs.
    EXPECT_FLOAT_EQ(list_->getContentOffset().y, kTop - 85) << "the spinner stays revealed";

    pull(250, 100);
    testsupport::advance(0.5);
    EXPECT_EQ(delegate_.events, std::vector<std::string>{"start"}) << "no second refresh while one runs";
}

TEST_F(YWRefreshControlTest, RefreshLastsAtLeastOneSecondThenFadesAndScrollsBack) {
    control_->beginRefreshing();
    // A second call during a refresh is ignored, so there is still one "start".
    control_->beginRefreshing();
    EXPECT_EQ(delegate_.events, std::vector<std::string>{"start"});
    testsupport::advance(0.3);
    // The end is asked for at 0.3 s but held back until the refresh has lasted one second. It is
    // still running at 0.9 s and over at 1.05 s.
    control_->endRefreshing();
    testsupport::advance(0.6);
    EXPECT_TRUE(control_->getIsRefreshing());
    testsupport::advance(0.15);
    EXPECT_FALSE(control_->getIsRefreshing());
    EXPECT_EQ(delegate_.events, std::vector<std::string>{"start"}) << "the spinner is still fading";
    // The delegate hears "end" only after the spinner has faded, so getIsRefreshing() turns false
    // before the callback comes.
    testsupport::advance(0.25);
    EXPECT_EQ(delegate_.events, (std::vector<std::string>{"start", "end"}));
    EXPECT_FALSE(control_->getTopIndicator()->isVisible());
    testsupport::advance(0.3);
    // The scroll back follows the fade. By 1.6 s the list is at its top again and the extra inset
    // is gone.
    EXPECT_FLOAT_EQ(list_->getContentOffset().y, kTop);
    EXPECT_EQ(list_->getContentInsets().top, 0);

    control_->endRefreshing();
    testsupport::advance(0.5);
    EXPECT_EQ(delegate_.events.size(), 2u) << "ending without a refresh does nothing";
}

TEST_F(YWRefreshControlTest, LateEndTakesEffectAtOnce) {
    control_->beginRefreshing();
    // Two seconds are past the minimum, so endRefreshing() takes effect within the call and only
    // the fade is left to wait for.
    testsupport::advance(2);
    control_->endRefreshing();
    EXPECT_FALSE(control_->getIsRefreshing());
    testsupport::advance(0.25);
    EXPECT_EQ(delegate_.events, (std::vector<std::string>{"start", "end"}));
}

TEST_F(YWRefreshControlTest, PullPastTheEndReportsTheBottomOnce) {
    list_->setContentOffset(Vec2(0, 0));  // the end of the content
    pull(100, 200);
    testsupport::advance(0.5);
    EXPECT_TRUE(delegate_.events.empty()) << "loading more is off";

    control_->setShouldRunInfiniteLoading(true);
    // Turning the option on adds the room for the bottom spinner at once, before any pull.
    EXPECT_FLOAT_EQ(list_->getContentInsets().bottom, 85);
    pull(100, 160);  // 60 points: too short
    testsupport::advance(0.5);
    EXPECT_TRUE(delegate_.events.empty());
    pull(100, 250);
    testsupport::advance(0.5);
    // The first long pull has started a load that is still open, so this one must not report the
    // bottom again.
    pull(100, 250);
    testsupport::advance(0.5);
    EXPECT_EQ(delegate_.events, std::vector<std::string>{"bottom"});
    EXPECT_TRUE(control_->getBottomIndicator()->isVisible());
    control_->endInfiniteLoading();
    EXPECT_FALSE(control_->getBottomIndicator()->isVisible());
    control_->setShouldRunInfiniteLoading(false);
    EXPECT_FLOAT_EQ(list_->getContentInsets().bottom, 0);
}

TEST_F(YWRefreshControlTest, SpinnerTurnsOnceASecond) {
    YWActivityIndicatorView* spinner = YWActivityIndicatorView::create(Size(40, 40));
    ASSERT_NE(spinner, nullptr);
    ASSERT_NE(spinner->getSpinner(), nullptr);
    scene_->addChild(spinner);
    spinner->startAnimation();
    testsupport::advance(0.25);
    // One turn a second is 360 degrees, so a quarter of a second gives 90. Stopping sets the
    // rotation back to 0.
    EXPECT_NEAR(spinner->getSpinner()->getRotation(), 90, 1);
    spinner->stopAnimation();
    testsupport::advance(0.25);
    EXPECT_EQ(spinner->getSpinner()->getRotation(), 0);
}

TEST_F(YWRefreshControlTest, ShakeJumpsEveryFourthStepAndReturns) {
    engine::Node* node = engine::Node::create();
    node->setPosition(500, 300);
    scene_->addChild(node);
    // A fixed seed makes draws from std::rand repeat on each run, so the check that two jumps
    // differ cannot fail by chance.
    std::srand(7);
    node->runAction(Shake::actionWithDuration(0.5f, 10));
    std::vector<Vec2> seen;
    for (int frame = 0; frame < 8; ++frame) {
        testsupport::nextFrame();
        seen.push_back(node->getPosition());
        EXPECT_NEAR(node->getPositionX(), 500, 10);
        EXPECT_NEAR(node->getPositionY(), 300, 10);
    }
    // The position holds for frames 0 to 3 and changes at frame 4. Each jump stays within 10
    // points of the start on both axes.
    EXPECT_EQ(seen[1], seen[0]);
    EXPECT_EQ(seen[3], seen[0]);
    EXPECT_NE(seen[4], seen[0]);
    testsupport::advance(1);
    // The shake lasts 0.5 s, so it is over by now, and the node must be back exactly where it
    // began.
    EXPECT_EQ(node->getPosition(), Vec2(500, 300));
}

}  // namespace
