/*
 * Checks the big win overlay by stepping time by hand and reading its label, banner and visibility
 * between the steps. The fixture puts one overlay on the running scene with a delegate that counts
 * closes. A run starts with setVisible(true) and then runBigWin(), and ends with the overlay
 * hidden and one close reported.
 */
#include "games/slots/SlotViewFixture.h"

#include "games/slots/ZQPokerSlotBigWinView.h"
#include "games/slots/ZQPokerSlotBigWinViewDelegate.h"
#include "kit/YWSprite.h"
#include "support/TouchInjection.h"
#include "util/ZQUtils.h"
#include "widgets/ZQMoneyLabel.h"

namespace {

class CountingCloses : public ZQPokerSlotBigWinViewDelegate {
public:
    void didPressClose(ZQPokerSlotBigWinView*) override { ++closes; }
    int closes = 0;
};

class BigWinViewTest : public SlotViewTest {
protected:
    void SetUp() override {
        SlotViewTest::SetUp();
        overlay = ZQPokerSlotBigWinView::create();
        overlay->setDelegate(&delegate);
        scene->addChild(overlay);
    }

    ZQPokerSlotBigWinView* overlay = nullptr;
    CountingCloses delegate;
};

TEST_F(BigWinViewTest, TheAmountCountsUpForASecondAndTheOverlayClosesASecondLater) {
    // Both amounts run on the same overlay, so the second also proves that the count restarts.
    // 3000000000 does not fit in 32 signed bits, and it is the one run with the jackpot banner.
    for (int64_t amount : {1234567LL, 3000000000LL}) {
        SCOPED_TRACE(amount);
        overlay->setVisible(true);
        overlay->runBigWin(amount, amount > 2000000);
        EXPECT_EQ(overlay->getJackpotBanner()->isVisible(), amount > 2000000);
        testsupport::advance(0.5);
        EXPECT_GT(overlay->getAmountLbl()->getMoney(), 0) << "counting from 0 again";
        EXPECT_LT(overlay->getAmountLbl()->getMoney(), amount);
        // Now 1.05 s into the run, just past the one-second count; the next step reaches 2.05 s,
        // just past the close.
        testsupport::advance(0.55);
        EXPECT_EQ(overlay->getAmountLbl()->getString(), ZQUtils::formatWithComma(amount));
        EXPECT_NEAR(ZQUtils::getXCenter(overlay->getAmountLbl()), 568, 1);
        EXPECT_TRUE(overlay->isVisible());
        testsupport::advance(1.0);
        EXPECT_FALSE(overlay->isVisible());
    }
    EXPECT_EQ(delegate.closes, 2);
}

TEST_F(BigWinViewTest, AZeroAmountStillClosesAndTouchesBelowAreSwallowedMeanwhile) {
    int tapsBelow = 0;
    YWSprite* below = YWSprite::create();
    below->setContentSize(engine::Size(1136, 640));
    // Order -1 places the full-screen sprite beneath the overlay, which was added at the default
    // order.
    scene->addChild(below, -1);
    ZQUtils::addTapForNode(below, engine::Director::getInstance()->getEventDispatcher(), [&](engine::Touch*, engine::Event*) {
        ++tapsBelow;
        return true;
    });
    overlay->setVisible(true);
    overlay->runBigWin(0, false);
    testsupport::tap(300, 300);
    EXPECT_EQ(tapsBelow, 0);
    // With nothing to count, the overlay is gone by 1.1 s instead of staying a further second.
    testsupport::advance(1.1);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(delegate.closes, 1);
    // The same tap now lands, which shows that the earlier zero came from the overlay and not from
    // a deaf sprite.
    testsupport::tap(300, 300);
    EXPECT_EQ(tapsBelow, 1);
}

}  // namespace
