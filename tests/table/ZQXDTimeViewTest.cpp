/*
 * Runs one set of countdown checks over two round-timer badges, ZQXDTimeView and ZQBCTimeView,
 * then checks the written start value of ZQXDTimeView alone. A typical test puts a badge on the
 * fixture's scene, gives it seconds with updateTimer, moves time on with testsupport::advance and
 * reads the label text back. The order matters: updateTimer leaves the label alone and the next
 * tick writes it, so time has to pass before the text is read. ZQBCTimeView does not derive from
 * ZQXDTimeView, so the shared tests are typed tests that call the members by name.
 */
#include "TableFixture.h"

#include "table/ZQBCTimeView.h"
#include "table/ZQXDTimeView.h"

#include "kit/YWLabel.h"
#include "kit/YWNode.h"
#include "util/ZQUtils.h"

#include "engine/scene/Director.h"

#include "support/FrameStepping.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <type_traits>
#include <utility>

namespace {

// The Bầu Cua badge is a twin of the Xóc Đĩa one, not a kind of it, and writes no start value.
template <typename Badge, typename = void>
struct WritesAStartValue : std::false_type {};
// Chosen when initTimerLbl(60.0f) compiles on a Badge; otherwise the substitution fails quietly
// and the primary template's false stands. That turns "has no such method" into something a
// static_assert can check.
template <typename Badge>
struct WritesAStartValue<Badge, std::void_t<decltype(std::declval<Badge&>().initTimerLbl(60.0f))>> : std::true_type {};

static_assert(WritesAStartValue<ZQXDTimeView>::value, "the Xóc Đĩa badge takes a start value");
// If ZQBCTimeView gains an initTimerLbl that takes a float, the build stops here, before a test
// can run.
static_assert(!WritesAStartValue<ZQBCTimeView>::value, "the Bầu Cua badge has no start value");
static_assert(!std::is_base_of<ZQXDTimeView, ZQBCTimeView>::value, "the Bầu Cua badge is no Xóc Đĩa badge");
static_assert(std::is_base_of<YWNode, ZQXDTimeView>::value && std::is_base_of<YWNode, ZQBCTimeView>::value,
              "both badges are plain widget-kit nodes");

template <typename Badge>
class RoundCountdownTest : public TableFixture {
protected:
    Badge* shownBadge() {
        Badge* badge = Badge::create();
        scene_->addChild(badge);
        return badge;
    }
    static std::string shown(Badge* badge) { return badge->getSecondsLbl()->getString(); }
    // Both centres are compared in the badge's own space: on a badge 50 wide the label's middle
    // has to lie at x = 25, whatever the length of its text.
    static void expectLabelCentred(Badge* badge) {
        YWLabel* label = badge->getSecondsLbl();
        EXPECT_FLOAT_EQ(ZQUtils::getXCenter(label), badge->getContentSize().width / 2);
        EXPECT_FLOAT_EQ(ZQUtils::getYCenter(label), badge->getContentSize().height / 2);
    }
};

struct BadgeNames {
    // The index is ignored, and a type other than ZQXDTimeView is reported as BauCua, so a third
    // badge in the list needs its own branch here.
    template <typename Badge>
    static std::string GetName(int) {
        return std::is_same<Badge, ZQXDTimeView>::value ? "XocDia" : "BauCua";
    }
};

using Badges = ::testing::Types<ZQXDTimeView, ZQBCTimeView>;
TYPED_TEST_SUITE(RoundCountdownTest, Badges, BadgeNames);

TYPED_TEST(RoundCountdownTest, ANewBadgeShowsFifteenAndWaitsForSecondsAboveZero) {
    TypeParam* badge = this->shownBadge();
    EXPECT_FLOAT_EQ(badge->getContentSize().width, 50);
    EXPECT_EQ(this->shown(badge), "15");
    this->expectLabelCentred(badge);
    // No updateTimer came before, so the 15 is just a text: had it been a running count, two
    // seconds would have brought it to 13.
    testsupport::advance(2.0);
    EXPECT_EQ(this->shown(badge), "15");
}

TYPED_TEST(RoundCountdownTest, CountsDownToTheNearestWholeSecondAndStopsAtZero) {
    TypeParam* badge = this->shownBadge();
    badge->updateTimer(14.6f);
    EXPECT_EQ(this->shown(badge), "15") << "the label changes at the next tick, not in the update";
    struct Step {
        double after;
        const char* text;
    };
    // 14.6 s left: "15" until 14.5, "1" until the last half second, then "0" and no further.
    for (const Step& step : {Step{0.05, "15"}, Step{0.1, "14"}, Step{13.15, "1"}, Step{0.5, "1"}, Step{0.4, "0"},
                             Step{3.0, "0"}}) {
        // The waits add up: 14.55 s left shows 15, 14.45 shows 14, 1.3 and 0.8 both show 1, 0.4
        // shows 0, and the last 3 s run past the end.
        testsupport::advance(step.after);
        EXPECT_EQ(this->shown(badge), step.text) << "after another " << step.after << " s";
    }
    EXPECT_FLOAT_EQ(badge->getRemainingSeconds(), 0);
    this->expectLabelCentred(badge);
}

TYPED_TEST(RoundCountdownTest, ZeroOrLessStopsTheCountWhereItStands) {
    // 8.2 s less one second is 7.2, shown as 7. A count that went on for two more seconds would
    // show 5, so an unchanged 7 proves the stop.
    for (float stop : {0.0f, -3.0f}) {
        TypeParam* badge = this->shownBadge();
        badge->updateTimer(8.2f);
        testsupport::advance(1.0);
        ASSERT_EQ(this->shown(badge), "7");
        badge->updateTimer(stop);
        testsupport::advance(2.0);
        EXPECT_EQ(this->shown(badge), "7") << "stopped with " << stop;
    }
}

TYPED_TEST(RoundCountdownTest, ALongStallEndsTheCountAtExactlyZero) {
    TypeParam* badge = this->shownBadge();
    badge->updateTimer(3.0f);
    // The 20 s arrive as a single frame, far more than the 3 s left. Without a floor the count
    // would land at -17.
    engine::Director::getInstance()->mainLoop(20.0f);
    EXPECT_EQ(this->shown(badge), "0");
    EXPECT_FLOAT_EQ(badge->getRemainingSeconds(), 0);
}

TYPED_TEST(RoundCountdownTest, AnUpdateWithTheShownNumberChangesNothingVisible) {
    TypeParam* badge = this->shownBadge();
    badge->updateTimer(6.3f);
    testsupport::advance(0.1);
    ASSERT_EQ(this->shown(badge), "6");
    badge->updateTimer(6.4f);
    testsupport::advance(0.1);
    EXPECT_EQ(this->shown(badge), "6");
    // The second update left 6.4 s; after 0.1 and 0.85 s that is 5.45, shown as 5, so the count
    // kept running although the text had not changed.
    testsupport::advance(0.85);
    EXPECT_EQ(this->shown(badge), "5");
}

// No seconds are given here, so the ring turns independently of the count. A full turn a second
// makes 90 degrees after 0.25 s and 270 after 0.75 s; the half degree of tolerance leaves room for
// frame steps.
TYPED_TEST(RoundCountdownTest, TheRingTurnsOnceASecondAlsoAtZero) {
    TypeParam* badge = this->shownBadge();
    engine::Node* ring = badge->getRingHolder();
    EXPECT_FLOAT_EQ(ring->getAnchorPoint().x, 0.5f);
    testsupport::advance(0.25);
    EXPECT_NEAR(ring->getRotation(), 90, 0.5);
    testsupport::advance(0.5);
    EXPECT_NEAR(ring->getRotation(), 270, 0.5);
}

TYPED_TEST(RoundCountdownTest, AnUpdateLetsTheCountRunOnABadgeNotYetOnTheStage) {
    TypeParam* badge = TypeParam::create();
    // The badge has no parent to keep it, so this reference holds it alive while frames run.
    engine::RefPtr<TypeParam> held(badge);
    badge->updateTimer(3.2f);
    testsupport::advance(1.0);
    EXPECT_EQ(this->shown(badge), "2");
}

TYPED_TEST(RoundCountdownTest, SecondsPastEveryIntegerRangeCountInAllTheirDigits) {
    struct Case {
        float seconds;
        const char* text;
    };
    // These values lie beyond the 64-bit integers, where converting a float to an integer is
    // undefined in C++, so the text has to come from the float itself. Near 9.3e18 neighbouring
    // floats are about 1e12 apart, so a tick of 0.05 s takes nothing off.
    for (const Case& c : {Case{9.3e18f, "9300000300729368576"}, Case{1e30f, "1000000015047466219876688855040"},
                          Case{std::numeric_limits<float>::infinity(), "inf"}}) {
        TypeParam* badge = this->shownBadge();
        badge->updateTimer(c.seconds);
        testsupport::advance(0.05);
        EXPECT_EQ(this->shown(badge), c.text);
        this->expectLabelCentred(badge);
    }
}

using RoundCountdownLabelTest = TableFixture;

TEST_F(RoundCountdownLabelTest, AWrittenValueIsWhatPercentPointZeroFWrites) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Halves go to the even neighbour: 0.5 gives 0 and 2.5 gives 2, where std::round would give 1
    // and 3.
    const Case cases[] = {{0.5f, "0"}, {1.5f, "2"}, {2.5f, "2"}, {60, "60"},
                          {1e30f, "1000000015047466219876688855040"},
                          {std::numeric_limits<float>::infinity(), "inf"}};
    for (const Case& c : cases) {
        ZQXDTimeView* badge = ZQXDTimeView::create();
        scene_->addChild(badge);
        badge->initTimerLbl(c.seconds);
        EXPECT_EQ(badge->getSecondsLbl()->getString(), c.text) << c.seconds;
    }
}

TEST_F(RoundCountdownLabelTest, AWrittenStartValueKeepsTheOldFitUntilTheFirstTick) {
    ZQXDTimeView* badge = ZQXDTimeView::create();
    scene_->addChild(badge);
    YWLabel* label = badge->getSecondsLbl();
    // Taken before the write, because the test compares the label's rectangle with the one that
    // fitted the old text.
    const engine::Rect before = ZQUtils::getRect(label);
    badge->initTimerLbl(100);
    EXPECT_EQ(label->getString(), "100");
    EXPECT_EQ(ZQUtils::getRect(label).size.width, before.size.width);
    EXPECT_EQ(ZQUtils::getRect(label).origin.x, before.origin.x);
    EXPECT_FLOAT_EQ(badge->getRemainingSeconds(), 0) << "writing the label does not start a count";

    badge->updateTimer(100);
    // 99.95 s left still reads 100, the text already in the label. A tick that skipped equal texts
    // would leave the three digits in the narrower old fit, off centre.
    testsupport::advance(0.05);
    EXPECT_EQ(label->getString(), "100") << "the first tick writes even the same text: nothing was shown yet";
    EXPECT_GT(ZQUtils::getRect(label).size.width, before.size.width);
    EXPECT_FLOAT_EQ(ZQUtils::getXCenter(label), badge->getContentSize().width / 2);
}

}  // namespace
