/*
 * Drives the slot screen as a player would and compares what it shows with the model behind it. A
 * typical test taps the spin button, answers the captured request with a prepared result, lets the
 * reels stop and then advances the clock to the next timed effect. That order matters, since the
 * reels keep turning until an answer arrives, and counting labels, the big-win overlay and
 * automatic spins depend on time passing. Later tests change the screen size or open the other
 * skins to check layout, classes and delegates.
 */
#include "games/slots/SlotScreenFixture.h"
#include "games/slots/ZQMyNhanSlotBottomView.h"
#include "games/slots/ZQMyNhanSlotHelpView.h"
#include "games/slots/ZQMyNhanSlotJackpotView.h"
#include "games/slots/ZQMyNhanSlotTopView.h"
#include "games/slots/ZQPokerSlotJackpotView.h"
#include "games/slots/ZQQueenSlotBottomView.h"
#include "games/slots/ZQQueenSlotHelpView.h"
#include "games/slots/ZQQueenSlotJackpotView.h"
#include "games/slots/ZQQueenSlotTopView.h"

#include "games/slots/ZQPokerSlotAutoSpinSelectView.h"
#include "games/slots/ZQPokerSlotBetLineView.h"
#include "games/slots/ZQPokerSlotBigWinView.h"
#include "games/slots/ZQPokerSlotBottomView.h"
#include "games/slots/ZQPokerSlotHelpView.h"
#include "games/slots/ZQPokerSlotMultipleView.h"
#include "games/slots/ZQPokerSlotReelsView.h"
#include "games/slots/ZQPokerSlotSpinBtn.h"
#include "games/slots/ZQPokerSlotTopView.h"
#include "games/slots/ZQPokerSlotTwoLineTextMoneyLbl.h"
#include "games/slots/ZQPokerSlotVolumeBtn.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "support/NodeQueries.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQMoneyBoxView.h"
#include "widgets/ZQMoneyLabel.h"

#include <typeinfo>

namespace {

// Opens the poker screen before each test and answers its first ping, so that the jackpot pools
// are known. The helpers work on whatever screen `scene` points to, so a test that opens another
// one must reassign it before using them.
class SlotGameSceneTest : public SlotScreenTest {
protected:
    void SetUp() override {
        SlotScreenTest::SetUp();
        scene = openSlot(poker);
        ASSERT_NE(scene, nullptr);
        answerLast("slot_ping", {{"jackpot_data", {{"rapid", 1}, {"major", 2}, {"mega", 3}}}});
    }

    // A tap does not promise a spin: the overlay may swallow it, or it may stop automatic spinning
    // instead.
    void pressSpin() { tapNode(scene->getBottomView()->getSpinBtn()); }
    void pressSpinAndHold() {
        pressSpin();
        // A fatal assertion in a helper leaves just the helper; the calling test still runs on.
        ASSERT_TRUE(scene->getIsSpinning());
    }

    // Counts real spins alone; test play sends its spins as slot_spin_test.
    size_t spinsSent() const { return peer.getSentRequests("slot_spin").size(); }

    // Lists the cells column by column, so the cell at column c and row r has the index c * 3 + r.
    std::vector<std::string> shownCells() const {
        std::vector<std::string> names;
        for (int c = 0; c < 5; ++c) {
            for (int r = 0; r < 3; ++r) names.push_back(scene->getReelsView()->cellAt(c, r)->getSymbolPicture()->getName());
        }
        return names;
    }

    std::string shownBalance() {
        // The amount counts towards its new value, so the clock runs past one second before the
        // text is read. This also moves pending timers on, which matters when an automatic spin is
        // waiting.
        testsupport::advance(1.1);
        return scene->getTopView()->getMoneyBox()->getMoneyLabel()->getString();
    }

    ZQSlotGameScene* scene = nullptr;
};

TEST_F(SlotGameSceneTest, ASpinTakesTheStakeAtOnceAndStopsOnTheServersGridWithItsWinningLine) {
    // The bet of 1000 is the third chip, so its threshold is the third entry, 50000. Without that
    // entry the threshold would be 0 and the win of 4000 would open the overlay.
    poker->bigwinValues = {5000, 25000, 50000};
    EXPECT_EQ(shownBalance(), "1.000.000");
    pressSpin();
    ASSERT_EQ(spinsSent(), 1u);
    // The request carries the bet of one line, while the balance drops by the total for 20 lines:
    // 1000000 - 20 x 1000 = 980000.
    EXPECT_EQ(lastParams("slot_spin").value("bet", 0), 1000);
    EXPECT_TRUE(scene->getIsSpinning());
    EXPECT_FALSE(scene->getBottomView()->getSpinBtn()->getIsActive());
    EXPECT_EQ(shownBalance(), "980.000");

    answerLast("slot_spin", spinAnswer({line("betline1", "flush")}, 4000));
    letTheReelsStop();
    EXPECT_FALSE(scene->getIsSpinning());
    EXPECT_TRUE(scene->getBottomView()->getSpinBtn()->getIsActive());
    // Index 14 is column 4, row 2, the last cell of the grid; index 0 is the first. Together they
    // show that the grid is neither mirrored nor shifted.
    EXPECT_EQ(shownCells()[14], "icon/poker_slot/card/h_7.png");
    EXPECT_EQ(shownCells()[0], "icon/poker_slot/card/s_3.png");
    EXPECT_TRUE(scene->getReelsView()->lineNamed("betline1")->isVisible()) << "the win cycle runs";
    testsupport::advance(1.0);
    EXPECT_EQ(scene->getBottomView()->getWinLbl()->getString(), "4.000");
    EXPECT_FALSE(poker->hasNewResult);
    EXPECT_EQ(poker->totalWin, 0) << "the model forgot the result it showed";
    EXPECT_FALSE(scene->getBigWinView()->isVisible()) << "the win stays under the bet's big-win threshold";
}

TEST_F(SlotGameSceneTest, TheBetStepperStepsOverTheChipValuesBetweenSpins) {
    ZQPokerSlotBottomView* bar = scene->getBottomView();
    auto caption = [bar] { return bar->getTotalBetLbl()->getMoneyLbl()->getString(); };
    EXPECT_EQ(caption(), "20.000");
    tapNode(bar->getBetVolumeBtn()->getUpBtn());
    EXPECT_EQ(poker->bet, 100) << "after the last chip value the first";
    EXPECT_EQ(caption(), "2.000");
    // The first tap wraps from 100 back to 1000, the second steps down to 500.
    tapNode(bar->getBetVolumeBtn()->getDownBtn());
    tapNode(bar->getBetVolumeBtn()->getDownBtn());
    EXPECT_EQ(poker->bet, 500);
    EXPECT_EQ(caption(), "10.000");
    tapNode(bar->getBetLineVolumeBtn()->getUpBtn());
    EXPECT_EQ(poker->betLine, 20) << "the lines stepper stays inactive";
    // The spin is left unanswered, so the reels are still turning when the stepper is tapped.
    pressSpinAndHold();
    tapNode(bar->getBetVolumeBtn()->getUpBtn());
    EXPECT_EQ(poker->bet, 500) << "not while the reels spin";
}

TEST_F(SlotGameSceneTest, ARefusedOrMalformedAnswerLeavesTheReelsAndTheBalanceAsTheyWere) {
    json fourReels = spinAnswer();
    // Removes the fifth reel, the last of the grid.
    fourReels["reels"]["reels"].erase(4);
    json noPlayer = spinAnswer();
    noPlayer.erase("player");
    json wrongTypes = spinAnswer();
    wrongTypes["total_win"] = "lots";
    // The free spins here are well formed, but the total win beside them is not. The checks below
    // expect 0 free spins and a bet of 1000, so no part of a bad answer may reach the model.
    wrongTypes["player"] = {{"freespins_num", 5}, {"freespins_bet", 100}};
    struct Case {
        const char* label;
        json response;
        json error;
        const char* balance;
    };
    // A refusal gives the provisional stake of 20000 back. After a malformed answer the stake
    // stays deducted.
    const Case cases[] = {
        {"refused", json(), {{"message", "err:not_enough_money"}}, "1.000.000"},
        {"four reels", fourReels, json(), "980.000"},
        {"no player", noPlayer, json(), "980.000"},
        {"wrong types", wrongTypes, json(), "980.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case starts from the same balance, whatever the one before it left.
        me->setMoney(1000000, "money");
        const std::vector<std::string> before = shownCells();
        pressSpin();
        ASSERT_TRUE(scene->getIsSpinning());
        // Set after the press, so that the failed answer has automatic spins to cancel.
        poker->autoSpinNum = 4;
        testsupport::advance(0.5);
        answerLast("slot_spin", c.response, c.error);
        EXPECT_FALSE(scene->getIsSpinning()) << "the reels stop at once";
        EXPECT_EQ(shownCells(), before);
        EXPECT_EQ(shownBalance(), c.balance);
        EXPECT_EQ(poker->autoSpinNum, 0);
        EXPECT_EQ(poker->freeSpinsNum, 0);
        EXPECT_EQ(poker->bet, 1000);
    }
    // Long enough for a waiting automatic spin to start; the four requests are the four presses
    // above.
    testsupport::advance(3.0);
    EXPECT_EQ(spinsSent(), 4u) << "no automatic spin followed";
}

TEST_F(SlotGameSceneTest, AutomaticSpinningGoesOnAfterARefusalForAnyReasonButMoney) {
    // Choosing a number of automatic spins sends the first one at once, without a press on the
    // spin button.
    scene->didSelectAutoSpin(scene->getBottomView(), 4);
    ASSERT_EQ(spinsSent(), 1u);
    answerLast("slot_spin", json(), {{"message", "err:server_busy"}});
    EXPECT_FALSE(scene->getIsSpinning()) << "the reels stop at once";
    EXPECT_EQ(poker->autoSpinNum, 4) << "the refused spin is not counted";
    EXPECT_EQ(scene->getBottomView()->getSpinBtn()->getPictureFile(), "icon/poker_slot/green_stop_auto_spin_btn.png");
    testsupport::advance(1.1);
    ASSERT_EQ(spinsSent(), 2u) << "the next automatic spin follows a second later";

    // Lack of money ends the series, because the next spin would be refused as well. Three
    // seconds, well past the one-second retry, show that nothing follows.
    answerLast("slot_spin", json(), {{"message", "err:not_enough_money"}});
    EXPECT_EQ(poker->autoSpinNum, 0);
    testsupport::advance(3.0);
    EXPECT_EQ(spinsSent(), 2u);
    EXPECT_EQ(scene->getBottomView()->getSpinBtn()->getPictureFile(), "icon/poker_slot/green_spin_btn.png");
}

TEST_F(SlotGameSceneTest, TheBigWinOverlayOpensFromTheThresholdCountsAndClosesItself) {
    // The third entry belongs to the bet of 1000, so the overlay opens from a win of 5000.
    poker->bigwinValues = {5000, 25000, 5000};
    struct Case {
        int64_t win;
        int64_t jackpot;
        bool opens;
    };
    // 5000 meets the threshold exactly and opens the overlay, 4999 does not. The 7000 with a
    // jackpot share opens it with the jackpot banner in place of the big-win banner.
    for (const Case& c : {Case{5000, 0, true}, Case{4999, 0, false}, Case{7000, 3, true}}) {
        SCOPED_TRACE(c.win);
        pressSpin();
        json answer = spinAnswer({line("betline2", "straight")}, c.win);
        answer["total_jackpot_win"] = c.jackpot;
        answerLast("slot_spin", answer);
        letTheReelsStop();
        ZQPokerSlotBigWinView* overlay = scene->getBigWinView();
        EXPECT_EQ(overlay->isVisible(), c.opens);
        // The winning line is shown at once without an overlay, but stays hidden behind an open
        // one until that closes.
        EXPECT_EQ(scene->getReelsView()->lineNamed("betline2")->isVisible(), !c.opens) << "the cycle waits";
        if (!c.opens) continue;
        EXPECT_EQ(overlay->getJackpotBanner()->isVisible(), c.jackpot > 0);
        EXPECT_EQ(overlay->getBigWinBanner()->isVisible(), c.jackpot == 0);
        // The overlay is still open, so this tap must not reach the spin button below it.
        pressSpin();
        EXPECT_EQ(scene->getIsSpinning(), false) << "the overlay takes every touch";
        testsupport::advance(1.0);
        EXPECT_EQ(overlay->getAmountLbl()->getString(), ZQUtils::formatWithComma(c.win));
        // 568 is half of the design width of 1136; the amount must still be centred after its text
        // has grown.
        EXPECT_NEAR(ZQUtils::getXCenter(overlay->getAmountLbl()), 568, 1);
        // Together with the second above this makes 2.1 s, just past the time at which the overlay
        // closes and the line cycle begins.
        testsupport::advance(1.1);
        EXPECT_FALSE(overlay->isVisible());
        EXPECT_TRUE(scene->getReelsView()->lineNamed("betline2")->isVisible());
    }

    // A bet without a threshold has the threshold 0: every positive win opens the overlay, a result
    // without a win does not.
    poker->bigwinValues = {5000};
    // No winning lines are needed: the total win alone decides. A win of 0 equals the threshold of
    // 0 and still must not open the overlay.
    for (const Case& c : {Case{10, 0, true}, Case{0, 0, false}}) {
        SCOPED_TRACE(c.win);
        pressSpin();
        answerLast("slot_spin", spinAnswer({}, c.win));
        letTheReelsStop();
        EXPECT_EQ(scene->getBigWinView()->isVisible(), c.opens);
        testsupport::advance(2.1);
        EXPECT_FALSE(scene->getBigWinView()->isVisible()) << "the overlay has closed itself";
    }
}

TEST_F(SlotGameSceneTest, AutoSpinsFollowOneAnotherAndAPressBetweenThemStopsThem) {
    scene->didSelectAutoSpin(scene->getBottomView(), 5);
    ASSERT_EQ(spinsSent(), 1u);
    answerLast("slot_spin", spinAnswer());
    letTheReelsStop();
    // A spin that was answered is counted, so 5 becomes 4.
    EXPECT_EQ(poker->autoSpinNum, 4);
    EXPECT_EQ(scene->getBottomView()->getSpinBtn()->getPictureFile(), "icon/poker_slot/green_stop_auto_spin_btn.png");
    testsupport::advance(1.0);
    ASSERT_EQ(spinsSent(), 2u) << "a losing spin waits 1 s";

    answerLast("slot_spin", spinAnswer({line("betline1", "flush"), line("betline3", "flush")}, 100));
    letTheReelsStop();
    // Six seconds is more than the wait after a losing spin but less than the whole pass, so a
    // spin sent too early would show here.
    testsupport::advance(6.0);
    EXPECT_EQ(spinsSent(), 2u) << "two winning lines wait a whole pass of 7.5 s";
    // Between two automatic spins the button stops the series instead of spinning.
    pressSpin();
    EXPECT_EQ(poker->autoSpinNum, 0);
    EXPECT_FALSE(scene->getIsSpinning());
    // 6 + 5 = 11 s is past the 7.5 s at which the waiting spin would have started.
    testsupport::advance(5.0);
    EXPECT_EQ(spinsSent(), 2u) << "the waiting spin does not start";
    EXPECT_EQ(scene->getBottomView()->getSpinBtn()->getPictureFile(), "icon/poker_slot/green_spin_btn.png");
}

TEST_F(SlotGameSceneTest, FreeSpinsPlayOnTheirOwnAndAPressNeverStartsASecondSpin) {
    pressSpin();
    // The first spin is a paid one; its answer grants three free spins with their own bet and
    // multiplier.
    json answer = spinAnswer({}, 0, {{"freespins_num", 3}, {"freespins_bet", 500}, {"freespins_multiple", 2}});
    answer["free_spins"] = 3;
    answerLast("slot_spin", answer);
    letTheReelsStop();
    EXPECT_TRUE(scene->getFreeSpinsLbl()->isVisible());
    EXPECT_EQ(scene->getFreeSpinsLbl()->getString(), "BẠN ĐÃ THẮNG 3 LẦN CHƠI FREE SPIN!");
    EXPECT_TRUE(scene->getMultipleView()->isVisible());
    EXPECT_EQ(scene->getMultipleView()->getLabel()->getString(), "THẮNG x2");
    EXPECT_EQ(scene->getBottomView()->getSpinBtn()->getCountLbl()->getString(), "3/3");

    // Pressed while the first free spin is waiting to start. The press must replace that timer, or
    // two requests would go out for one spin.
    pressSpin();
    EXPECT_EQ(spinsSent(), 2u) << "the press spins at once";
    testsupport::advance(2.0);
    EXPECT_EQ(spinsSent(), 2u) << "and the automatic spin that waited does not follow";
    EXPECT_FALSE(scene->getFreeSpinsLbl()->isVisible());
    // Still the balance after the one paid stake of 20000.
    EXPECT_EQ(shownBalance(), "980.000") << "a free spin takes no stake";

    answerLast("slot_spin", spinAnswer({}, 0, {{"freespins_num", 2}, {"freespins_bet", 500}}));
    letTheReelsStop();
    testsupport::advance(1.0);
    // The next free spin starts by itself after a second and is sent with the bet the server
    // named, 500, not with the 1000 chosen for the paid spin.
    EXPECT_EQ(spinsSent(), 3u);
    EXPECT_EQ(lastParams("slot_spin").value("bet", 0), 500);
}

TEST_F(SlotGameSceneTest, TestPlaySpinsOnTheTrialBalanceAndLeavingReturnsToRealPlay) {
    tapNode(scene->getTopView()->getTestPlayBtn());
    EXPECT_TRUE(poker->isTestMode);
    EXPECT_TRUE(scene->getReelsView()->getTestPlayBadge()->isVisible());
    EXPECT_EQ(shownBalance(), "2.000.000");
    scene->getHelpView()->setVisible(true);
    pressSpin();
    EXPECT_FALSE(scene->getHelpView()->isVisible()) << "help closes as a spin starts";
    ASSERT_EQ(peer.getSentRequests("slot_spin_test").size(), 1u);
    // The trial balance pays the same provisional stake: 2000000 - 20000 = 1980000.
    EXPECT_EQ(shownBalance(), "1.980.000");
    // The player's money in the answer replaces the provisional amount, so 1990000 is shown, while
    // the real balance stays untouched.
    answerLast("slot_spin_test", spinAnswer({}, 0, {{"money", 1990000}}));
    letTheReelsStop();
    EXPECT_EQ(shownBalance(), "1.990.000");
    EXPECT_EQ(me->getMoney("money"), 1000000);

    // Gives the exit some test spins to clear.
    poker->testAutoSpinNum = 5;
    // Both presses come before the next frame, as a quick double tap would. A second pop would
    // also remove the scene below.
    scene->didPressBack(scene->getTopView());
    scene->didPressBack(scene->getTopView());
    testsupport::nextFrame();
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 1u) << "one pop for two presses";
    EXPECT_FALSE(poker->isTestMode);
    EXPECT_EQ(poker->testAutoSpinNum, 0);
    EXPECT_EQ(poker->bet, 1000);

    ZQSlotGameScene* again = openSlot(poker);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->getReelsView()->getTestPlayBadge()->isVisible());
    EXPECT_FALSE(again->getIsSpinning());
}

TEST_F(SlotGameSceneTest, LeavingTestPlayUnlocksTheBetStepper) {
    ZQPokerSlotBottomView* bar = scene->getBottomView();
    // The same button is checked in both modes, so it must be enabled again in place, without the
    // bar being rebuilt.
    ZQBtn* up = bar->getBetVolumeBtn()->getUpBtn();
    tapNode(scene->getTopView()->getTestPlayBtn());
    ASSERT_TRUE(poker->isTestMode);
    const int64_t testBet = poker->bet;
    tapNode(up);
    EXPECT_EQ(poker->bet, testBet) << "test play keeps its stake";

    // The test-play button is a toggle: the second tap returns to real play.
    tapNode(scene->getTopView()->getTestPlayBtn());
    ASSERT_FALSE(poker->isTestMode);
    const int64_t realBet = poker->bet;
    EXPECT_TRUE(up->getIsEnable());
    tapNode(up);
    EXPECT_NE(poker->bet, realBet) << "the next real spin may be staked anew";
    pressSpin();
    // The request must carry the bet just chosen, not the one held before the tap.
    EXPECT_EQ(lastParams("slot_spin").value("bet", 0), poker->bet);
}

TEST_F(SlotGameSceneTest, AStaleResultIsNotDrawnOnTheNextVisit) {
    scene->leaveScreen();
    testsupport::nextFrame();
    // The result reaches the model while no slot screen is open, as a late answer would.
    poker->updateResultData(spinAnswer());
    ZQSlotGameScene* again = openSlot(poker);
    ASSERT_NE(again, nullptr);
    // shownCells() below reads through `scene`, so it must point to the new screen.
    scene = again;
    EXPECT_FALSE(poker->hasNewResult);
    EXPECT_TRUE(poker->reels.empty());
    std::vector<std::string> result;
    // Rebuilds the grid of the prepared answer in the order of shownCells(): each value is a
    // column, the suits are its three rows. It runs from s_3 at index 0 to h_7 at index 14.
    for (const char* value : {"3", "4", "5", "6", "7"}) {
        for (const char* suit : {"s", "c", "h"}) result.push_back(std::string("icon/poker_slot/card/") + suit + "_" + value + ".png");
    }
    EXPECT_NE(shownCells(), result);
}

// On a wide screen the bars, the spin button, the picker and the screen's own places take the
// screen's width ratio, heights included, so that they keep the proportions of the design screen;
// the free-spin message keeps the smaller ratio.
TEST_F(SlotGameSceneTest, OnAWideScreenTheBarsAndTheirPlacesFollowTheWidthRatio) {
    // Set before the screen is opened, so that its layout is computed for the new size; the poker
    // screen from the set-up was laid out before.
    ZQViewUtils::setScreenSize(engine::Size(2340, 1080));
    ZQSlotGameScene* wide = openSlot(queen);
    ASSERT_NE(wide, nullptr);
    // The ratios are about 2.06 and 1.69, far enough apart for a mix-up to fail the half-point
    // tolerance: the top bar is 83 x 2.06 = 171 high, against 140 with the smaller ratio.
    const float width = 2340.f / 1136.f;
    const float smaller = 1080.f / 640.f;
    ZQPokerSlotTopView* top = wide->getTopView();
    ZQPokerSlotBottomView* bar = wide->getBottomView();
    struct Case {
        const char* label;
        engine::Node* node;
        float width;
        float height;
    };
    const Case sizes[] = {
        {"top bar", top, 1138 * width, 83 * width},
        {"back button", top->getBackBtn(), 63 * width, 54 * width},
        {"help button", top->getHelpBtn(), 74 * width, 56 * width},
        {"bottom bar", bar, 1138 * width, 108 * width},
        {"spin button", bar->getSpinBtn(), 180 * width, 98 * width},
        {"bet stepper", bar->getBetVolumeBtn(), 170 * width, 40 * width},
        {"bet caption", bar->getBetLbl(), 180 * width, 48 * width},
        {"total bet caption", bar->getTotalBetLbl(), 180 * width, 80 * width},
        {"auto-spin picker", bar->getAutoSpinSelectView(), 180 * width, 310 * width},
        {"free-spin message", wide->getFreeSpinsLbl(), 1015 * smaller, 90 * smaller},
    };
    for (const Case& c : sizes) {
        SCOPED_TRACE(c.label);
        EXPECT_NEAR(c.node->getContentSize().width, c.width, 0.5f);
        EXPECT_NEAR(c.node->getContentSize().height, c.height, 0.5f);
    }
    EXPECT_NEAR(ZQUtils::getMaxY(top), 1080, 0.5f) << "the top bar stays against the top edge";
    EXPECT_NEAR(ZQUtils::getY(wide->getReelsView()), 92 * width, 0.5f);
    EXPECT_NEAR(ZQUtils::getY(wide->getHelpView()), 92 * width, 0.5f);
    EXPECT_NEAR(ZQUtils::getY(wide->getMultipleView()), 108 * width, 0.5f);
    // The bar is 108 high and the button 98, which leaves (108 - 98) / 2 = 5 below it.
    EXPECT_NEAR(ZQUtils::getY(bar->getSpinBtn()), 5 * width, 0.5f) << "centred in the bar";
}

// The jackpot counters stand in the top bar and take its width ratio: the poker counter's picture,
// icon and amount keep their places on it, and the fruit counter's "JACKPOT:" line hangs as far
// below the bar's top as on the design screen.
TEST_F(SlotGameSceneTest, OnAWideScreenTheJackpotCountersFollowTheWidthRatio) {
    ZQViewUtils::setScreenSize(engine::Size(2340, 1080));
    const float width = 2340.f / 1136.f;
    // The skin's screen with its counter counted to pools of 1.500.000.
    auto openWithPools = [&](ZQSlotGame* game) {
        ZQSlotGameScene* screen = openSlot(game);
        // Hands a null screen back, so that the caller's assertion can stop the test.
        if (!screen) return screen;
        game->jackpotData = {{"rapid", 1500000}, {"major", 1500000}, {"mega", 1500000}};
        screen->getTopView()->jackpotView->updateData(game);
        // The amounts need about a second to count up, and the width measured below depends on the
        // final text.
        testsupport::advance(1.1);
        return screen;
    };
    // The top of a node as drawn, in screen points; widget-kit nodes scale from their lower-left corner.
    auto drawnTop = [](const engine::Node* node) {
        // The content size leaves out the node's own scale, so the height is multiplied by it
        // before being added to the lower edge.
        const float top = node->getPositionY() + node->getContentSize().height * node->getScaleY();
        return node->getParent()->convertToWorldSpace(engine::Vec2(0, top)).y;
    };
    ZQSlotGameScene* pokerScreen = openWithPools(poker);
    ASSERT_NE(pokerScreen, nullptr);
    auto* bar = dynamic_cast<ZQPokerSlotJackpotView*>(pokerScreen->getTopView()->jackpotView);
    ASSERT_NE(bar, nullptr);
    const ZQMoneyLabel* amount = bar->getMoneyLbl();
    struct Case {
        const char* label;
        float measured;
        float expected;
    };
    const Case places[] = {
        {"counter width", bar->getContentSize().width, 259 * width},
        {"counter height", bar->getContentSize().height, 81 * width},
        {"picture width", bar->getBackground()->getContentSize().width, 259 * width},
        {"icon side", bar->getCurrencyIcon()->getContentSize().width, 40 * width},
        {"icon x", ZQUtils::getX(bar->getCurrencyIcon()), 80 * width},
        {"icon top", 1080 - drawnTop(bar->getCurrencyIcon()), 10 * width},
        {"amount top", 1080 - drawnTop(amount), 12 * width},
        {"amount x", amount->getPositionX(), (80 + 40 + 10) * width},
    };
    for (const Case& c : places) EXPECT_NEAR(c.measured, c.expected, 0.5f) << c.label;
    // The scaled right edge must stay within the picture's width, 259 x 2.06 = 533 points, even
    // with a seven-digit pool.
    EXPECT_LE(amount->getPositionX() + amount->getContentSize().width * amount->getScaleX(), 259 * width)
        << "the amount stays on its picture";
    pokerScreen->leaveScreen();
    testsupport::nextFrame();

    ZQSlotGameScene* fruitScreen = openWithPools(queen);
    ASSERT_NE(fruitScreen, nullptr);
    auto* counter = dynamic_cast<ZQQueenSlotJackpotView*>(fruitScreen->getTopView()->jackpotView);
    ASSERT_NE(counter, nullptr);
    ZQMoneyLabel* line = counter->getMoneyLbl();
    ASSERT_EQ(line->getString(), "JACKPOT:1.500.000");
    EXPECT_NEAR(counter->getContentSize().width, 259 * width, 0.5f);
    EXPECT_NEAR(counter->getContentSize().height, 81 * width, 0.5f);
    // The negative offset is intended: the line starts left of the counter's own edge, by about
    // 247 points here.
    EXPECT_NEAR(ZQUtils::getX(line), -120 * width, 0.5f);
    const float lineTop = line->getParent()->convertToWorldSpace(engine::Vec2(0, ZQUtils::getMaxY(line))).y;
    EXPECT_NEAR(1080 - lineTop, 60 * width, 0.5f) << "below the screen's top edge";
}

TEST_F(SlotGameSceneTest, EachSkinOpensItsOwnScreen) {
    struct Case {
        ZQSlotGame* game;
        bool topUp;
        const char* mark;
        const char* cellPicture;
    };
    const Case cases[] = {
        {queen, true, "ID: 7", "icon/queen_slot/"},
        {myNhan, false, "", "icon/mntq_slot/"},
    };
    // The lobby has downloaded the full set of pictures, so every skin's bar has its back button.
    ZQSoundUtils::getInstance()->setMainLoadStatus(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game->getGameCode().asString());
        ZQSlotGameScene* other = openSlot(c.game);
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(other->getGame(), c.game);
        EXPECT_EQ(other->getTopView()->getTopUpBtn()->isVisible(), c.topUp);
        auto* mark = dynamic_cast<YWLabel*>(other->getTopView()->getMark());
        // The mark need not be a label. The cast then gives null, which must be tested before the
        // text is read.
        EXPECT_EQ(mark ? mark->getString() : "", c.mark);
        // rfind with position 0 can match at the start alone, so this checks the prefix: the
        // picture must come from the skin's own folder.
        EXPECT_EQ(other->getReelsView()->cellAt(0, 0)->getSymbolPicture()->getName().rfind(c.cellPicture, 0), 0u);
        EXPECT_TRUE(other->getTopView()->getBackBtn()->isVisible());
        // Calls the scene's handler directly, so the check does not depend on where a skin places
        // its spin button.
        other->didPressSpin(other->getBottomView());
        EXPECT_EQ(lastParams("slot_spin").value("game_code", ""), c.game->getGameCode().asString());
        answerLast("slot_spin", spinAnswer());
        letTheReelsStop();
        EXPECT_FALSE(other->getIsSpinning());
        // Each screen is left, and a frame passes, before the next skin opens its own.
        other->leaveScreen();
        testsupport::nextFrame();
    }
}

// A reader finds each skin's screen by its classes: the scene of each skin builds its own bars,
// spin button, help pages and jackpot counter.
TEST_F(SlotGameSceneTest, EachSkinsScreenIsBuiltOfItsOwnClasses) {
    struct Case {
        ZQSlotGame* game;
        // std::type_info cannot be copied, so the table holds references; the objects behind
        // typeid live until the program ends.
        const std::type_info& top;
        const std::type_info& bottom;
        const std::type_info& spin;
        const std::type_info& help;
        const std::type_info& jackpot;
    };
    const Case cases[] = {
        {poker, typeid(ZQPokerSlotTopView), typeid(ZQPokerSlotBottomView), typeid(ZQPokerSlotSpinBtn),
         typeid(ZQPokerSlotHelpView), typeid(ZQPokerSlotJackpotView)},
        {queen, typeid(ZQQueenSlotTopView), typeid(ZQQueenSlotBottomView), typeid(ZQQueenSlotSpinBtn),
         typeid(ZQQueenSlotHelpView), typeid(ZQQueenSlotJackpotView)},
        {myNhan, typeid(ZQMyNhanSlotTopView), typeid(ZQMyNhanSlotBottomView), typeid(ZQMyNhanSlotSpinBtn),
         typeid(ZQMyNhanSlotHelpView), typeid(ZQMyNhanSlotJackpotView)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game->getGameCode().asString());
        ZQSlotGameScene* screen = openSlot(c.game);
        ASSERT_NE(screen, nullptr);
        // Held as base-class pointers, so that typeid on the dereferenced pointer reports the
        // class of the object itself. Unlike a dynamic_cast, the comparison fails for a class
        // derived from the expected one too.
        const engine::Node* top = screen->getTopView();
        const engine::Node* bottom = screen->getBottomView();
        const engine::Node* spin = screen->getBottomView()->getSpinBtn();
        const engine::Node* help = screen->getHelpView();
        const engine::Node* jackpot = screen->getTopView()->jackpotView;
        EXPECT_EQ(typeid(*top), c.top);
        EXPECT_EQ(typeid(*bottom), c.bottom);
        EXPECT_EQ(typeid(*spin), c.spin);
        EXPECT_EQ(typeid(*help), c.help);
        EXPECT_EQ(typeid(*jackpot), c.jackpot);
        // Presses travel along these links: the spin button reports to its bottom bar, and the
        // bars report to the scene. A skin that builds its own parts must connect each of them.
        EXPECT_EQ(screen->getTopView()->getDelegate(), screen);
        EXPECT_EQ(screen->getBottomView()->getDelegate(), screen);
        EXPECT_EQ(screen->getBottomView()->getSpinBtn()->getDelegate(), screen->getBottomView());
        screen->leaveScreen();
        testsupport::nextFrame();
    }
}

}  // namespace
