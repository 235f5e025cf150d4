#include "TableFixture.h"

#include "table/ZQBCTimeView.h"
#include "table/ZQXDTimeView.h"

#include "kit/YWLabel.h"
#include "util/ZQUtils.h"

#include "engine/scene/Director.h"

#include "support/FrameStepping.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Badge {
    const char* name;
    std::function<ZQXDTimeView*()> create;
};

class RoundCountdownTest : public TableFixture, public ::testing::WithParamInterface<Badge> {
protected:
    ZQXDTimeView* shownBadge() {
        ZQXDTimeView* badge = GetParam().create();
        scene_->addChild(badge);
        return badge;
    }
    static std::string shown(ZQXDTimeView* badge) { return badge->getSecondsLbl()->getString(); }
    static void expectLabelCentred(ZQXDTimeView* badge) {
        YWLabel* label = badge->getSecondsLbl();
        EXPECT_FLOAT_EQ(ZQUtils::getXCenter(label), badge->getContentSize().width / 2);
        EXPECT_FLOAT_EQ(ZQUtils::getYCenter(label), badge->getContentSize().height / 2);
    }
};

TEST_P(RoundCountdownTest, ANewBadgeShowsFifteenAndWaitsForSecondsAboveZero) {
    ZQXDTimeView* badge = shownBadge();
    EXPECT_FLOAT_EQ(badge->getContentSize().width, 50);
    EXPECT_EQ(shown(badge), "15");
    expectLabelCentred(badge);
    testsupport::advance(2.0);
    EXPECT_EQ(shown(badge), "15");
}

TEST_P(RoundCountdownTest, CountsDownToTheNearestWholeSecondAndStopsAtZero) {
    ZQXDTimeView* badge = shownBadge();
    badge->updateTimer(14.6f);
    EXPECT_EQ(shown(badge), "15") << "the label changes at the next tick, not in the update";
    struct Step {
        double after;
        const char* text;
    };
    // 14.6 s left: "15" until 14.5, "1" until the last half second, then "0" and no further.
    for (const Step& step : {Step{0.05, "15"}, Step{0.1, "14"}, Step{13.15, "1"}, Step{0.5, "1"}, Step{0.4, "0"},
                             Step{3.0, "0"}}) {
        testsupport::advance(step.after);
        EXPECT_EQ(shown(badge), step.text) << "after another " << step.after << " s";
    }
    EXPECT_FLOAT_EQ(badge->getRemainingSeconds(), 0);
    expectLabelCentred(badge);
}

TEST_P(RoundCountdownTest, ZeroOrLessStopsTheCountWhereItStands) {
    for (float stop : {0.0f, -3.0f}) {
        ZQXDTimeView* badge = shownBadge();
        badge->updateTimer(8.2f);
        testsupport::advance(1.0);
        ASSERT_EQ(shown(badge), "7");
        badge->updateTimer(stop);
        testsupport::advance(2.0);
        EXPECT_EQ(shown(badge), "7") << "stopped with " << stop;
    }
}

TEST_P(RoundCountdownTest, ALongStallEndsTheCountAtExactlyZero) {
    ZQXDTimeView* badge = shownBadge();
    badge->updateTimer(3.0f);
    engine::Director::getInstance()->mainLoop(20.0f);
    EXPECT_EQ(shown(badge), "0");
    EXPECT_FLOAT_EQ(badge->getRemainingSeconds(), 0);
}

TEST_P(RoundCountdownTest, AnUpdateWithTheShownNumberChangesNothingVisible) {
    ZQXDTimeView* badge = shownBadge();
    badge->updateTimer(6.3f);
    testsupport::advance(0.1);
    ASSERT_EQ(shown(badge), "6");
    badge->updateTimer(6.4f);
    testsupport::advance(0.1);
    EXPECT_EQ(shown(badge), "6");
    testsupport::advance(0.85);
    EXPECT_EQ(shown(badge), "5");
}

TEST_P(RoundCountdownTest, TheRingTurnsOnceASecondAlsoAtZero) {
    ZQXDTimeView* badge = shownBadge();
    engine::Node* ring = badge->getRingHolder();
    EXPECT_FLOAT_EQ(ring->getAnchorPoint().x, 0.5f);
    testsupport::advance(0.25);
    EXPECT_NEAR(ring->getRotation(), 90, 0.5);
    testsupport::advance(0.5);
    EXPECT_NEAR(ring->getRotation(), 270, 0.5);
}

TEST_P(RoundCountdownTest, AnUpdateLetsTheCountRunOnABadgeNotYetOnTheStage) {
    ZQXDTimeView* badge = GetParam().create();
    engine::RefPtr<ZQXDTimeView> held(badge);
    badge->updateTimer(3.2f);
    testsupport::advance(1.0);
    EXPECT_EQ(shown(badge), "2");
}

INSTANTIATE_TEST_SUITE_P(Badges, RoundCountdownTest,
                         ::testing::Values(Badge{"XocDia", [] { return ZQXDTimeView::create(); }},
                                           Badge{"BauCua", [] { return static_cast<ZQXDTimeView*>(ZQBCTimeView::create()); }}),
                         [](const ::testing::TestParamInfo<Badge>& info) { return std::string(info.param.name); });

using RoundCountdownLabelTest = TableFixture;

TEST_F(RoundCountdownLabelTest, AWrittenStartValueKeepsTheOldFitUntilTheFirstTick) {
    ZQXDTimeView* badge = ZQXDTimeView::create();
    scene_->addChild(badge);
    YWLabel* label = badge->getSecondsLbl();
    const engine::Rect before = ZQUtils::getRect(label);
    badge->initTimerLbl(100);
    EXPECT_EQ(label->getString(), "100");
    EXPECT_EQ(ZQUtils::getRect(label).size.width, before.size.width);
    EXPECT_EQ(ZQUtils::getRect(label).origin.x, before.origin.x);
    EXPECT_FLOAT_EQ(badge->getRemainingSeconds(), 0) << "writing the label does not start a count";

    badge->updateTimer(100);
    testsupport::advance(0.05);
    EXPECT_EQ(label->getString(), "100") << "the first tick writes even the same text: nothing was shown yet";
    EXPECT_GT(ZQUtils::getRect(label).size.width, before.size.width);
    EXPECT_FLOAT_EQ(ZQUtils::getXCenter(label), badge->getContentSize().width / 2);
}

}  // namespace
