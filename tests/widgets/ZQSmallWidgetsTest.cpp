/*
 * Drives small widgets through their public calls and checks the resulting geometry, visibility
 * and text. The switch and the money bubble join the fixture's scene, since one needs injected
 * taps and the other runs an animation stepped by hand; the remaining widgets are updated directly
 * without a parent. Bar fills are checked by reading the recorded draw primitives, so the expected
 * numbers are coordinates, not pixels.
 */
#include "WidgetsFixture.h"

#include "widgets/ZQBadgeNumberView.h"
#include "widgets/ZQChangeMoneyView.h"
#include "widgets/ZQDownloadBarView.h"
#include "widgets/ZQExpBarView.h"
#include "widgets/ZQOnlineStatusView.h"
#include "widgets/ZQSwitchView.h"
#include "widgets/ZQSwitchViewDelegate.h"

#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"

#include "engine/ui/DrawNode.h"

#include "support/FrameStepping.h"
#include "support/TouchInjection.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::Size;

class ZQSmallWidgetsTest : public WidgetsFixture {};

// Keeps the reported states in arrival order, so one comparison checks both how many notifications
// came and what each carried.
struct SwitchRecorder : ZQSwitchViewDelegate {
    void switchViewDidChange(ZQSwitchView*, bool isOn) override { states.push_back(isOn); }
    std::vector<bool> states;
};

TEST_F(ZQSmallWidgetsTest, SwitchTogglesOnTapAndTellsOnlyThen) {
    ZQSwitchView* toggle = ZQSwitchView::create(Size(120, 50));
    ASSERT_NE(toggle, nullptr);
    SwitchRecorder recorder;
    toggle->setDelegate(&recorder);
    toggle->setPosition(100, 100);
    scene_->addChild(toggle);
    EXPECT_TRUE(toggle->getState());
    // The switch starts on, with the knob's right edge flush with the 120-wide body; when off, its
    // left edge sits at 0.
    EXPECT_FLOAT_EQ(ZQUtils::getMaxX(toggle->getKnob()), 120);

    tapNode(toggle);
    tapNode(toggle);
    tapNode(toggle);
    EXPECT_EQ(recorder.states, (std::vector<bool>{false, true, false}));
    EXPECT_FLOAT_EQ(ZQUtils::getX(toggle->getKnob()), 0);

    // Setting the state from code changes it without notifying the delegate, so the count stays at
    // the three taps.
    toggle->setState(true);
    EXPECT_EQ(recorder.states.size(), 3u);
    EXPECT_TRUE(toggle->getState());
}

TEST_F(ZQSmallWidgetsTest, DownloadBarShowsTheIconFirstAndHidesWhenComplete) {
    ZQDownloadBarView* bar = ZQDownloadBarView::create();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getContentSize(), Size(200, 66));
    EXPECT_FALSE(bar->getTrack()->isVisible());
    EXPECT_FALSE(bar->getFill()->isVisible());
    EXPECT_TRUE(bar->getIcon()->isVisible());
    // The icon's right edge lies 35 beyond the 200-wide content size, so that size does not bound
    // everything drawn.
    EXPECT_FLOAT_EQ(ZQUtils::getMaxX(bar->getIcon()), 235);

    bar->startDownloading();
    EXPECT_TRUE(bar->getTrack()->isVisible());
    bar->updateProgress(0.5f);
    ASSERT_EQ(bar->getFill()->getPrimitives().size(), 1u);
    // Half progress ends at 90, which is half of 180 rather than of the 200 content width.
    EXPECT_FLOAT_EQ(bar->getFill()->getPrimitives()[0].points[1].x, 90);
    bar->updateProgress(1.f);
    EXPECT_FALSE(bar->isVisible());
    // Completion hid the whole bar, so reset must show it again while returning the track to
    // hidden and progress to 0.
    bar->reset();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FALSE(bar->getTrack()->isVisible());
    EXPECT_FLOAT_EQ(bar->getProgress(), 0);
}

TEST_F(ZQSmallWidgetsTest, ExpBarDrawsItsFillUpToThePercentClamped) {
    ZQExpBarView* bar = ZQExpBarView::create(Size(194, 15));
    // Pairs of percent and expected right edge: 50 of 194 gives 97, while 150 and -5 clamp to 100
    // and 0.
    const float cases[][2] = {{50, 97}, {0, 0}, {100, 194}, {150, 194}, {-5, 0}};
    for (const auto& c : cases) {
        bar->updateProgress(c[0]);
        const auto& primitives = bar->getFill()->getPrimitives();
        // Each update replaces the previous drawing instead of adding to it, and even 0 percent
        // leaves one primitive. The radius stays at half the height of 15.
        ASSERT_EQ(primitives.size(), 1u);
        EXPECT_FLOAT_EQ(primitives[0].points[1].x, c[1]);
        EXPECT_FLOAT_EQ(primitives[0].radius, 7.5f);
    }
}

TEST_F(ZQSmallWidgetsTest, StatusDotAndBadge) {
    ZQOnlineStatusView* dot = ZQOnlineStatusView::create(Size(20, 20));
    dot->setStatus(ZQOnlineStatusOffline);
    EXPECT_EQ(dot->getStatus(), ZQOnlineStatusOffline);
    EXPECT_EQ(dot->getDot()->getContentSize(), Size(20, 20));
    dot->setStatus(ZQOnlineStatusOnline);
    EXPECT_EQ(dot->getStatus(), ZQOnlineStatusOnline);

    ZQBadgeNumberView* badge = ZQBadgeNumberView::create(Size(46, 46));
    badge->updateText("!");
    EXPECT_EQ(badge->getLabel()->getString(), "!");
    // The label spans the full badge size, however short its text is.
    EXPECT_EQ(badge->getLabel()->getContentSize(), Size(46, 46));
}

TEST_F(ZQSmallWidgetsTest, ChangeMoneyBubbleRisesHoldsAndFadesThenRestsHidden) {
    struct Case {
        int64_t amount;
        const char* text;
    };
    // Amounts carry an explicit sign and dots between thousands. The minimum value matters because
    // its magnitude does not fit in int64_t, so plain negation would overflow.
    const Case cases[] = {{1500, "+1.500"},
                          {-20000, "-20.000"},
                          {std::numeric_limits<int64_t>::min(), "-9.223.372.036.854.775.808"}};
    ZQChangeMoneyView* bubble = ZQChangeMoneyView::create();
    ASSERT_NE(bubble, nullptr);
    EXPECT_FALSE(bubble->isVisible());
    bubble->setPosition(300, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        bubble->runChangeMoneyAnimation(c.amount, "Thắng", scene_);
        EXPECT_EQ(bubble->getParent(), scene_);
        EXPECT_EQ(bubble->getAmountLabel()->getString(), c.text);
        EXPECT_EQ(bubble->getReasonLabel()->getString(), "Thắng");
        // The bubble has risen 50 from y 200 and is still opaque. At 2.35 in total it is fading,
        // and by 2.55 it is hidden.
        testsupport::advance(0.25);
        EXPECT_TRUE(bubble->isVisible());
        EXPECT_FLOAT_EQ(bubble->getPositionY(), 250);
        EXPECT_EQ(bubble->getOpacity(), 255);
        testsupport::advance(2.1);
        EXPECT_LT(bubble->getOpacity(), 255);
        testsupport::advance(0.2);
        EXPECT_FALSE(bubble->isVisible());
        // Returning to the start position lets the next case reuse the same bubble without
        // drifting upward.
        EXPECT_EQ(bubble->getPosition(), engine::Vec2(300, 200));
    }
    // A zero amount starts no animation, so the bubble stays hidden.
    bubble->runChangeMoneyAnimation(0, "Thắng", scene_);
    EXPECT_FALSE(bubble->isVisible());
    EXPECT_FALSE(bubble->getIsRunning());
}

}  // namespace
