/*
 * Builds the bottom bar, top bar, jackpot counter and help pages and checks what they show and
 * which presses they report. A test sets fields of a game model, calls an update method and then
 * reads labels, pictures and enabled states. Presses travel the other way, from simulated touches
 * through a bar to one recording delegate whose ordered list is compared. Panels outside the bars
 * open through callbacks in the shared ZQTableLinks, which the fixture empties around each test.
 * Amounts that count up must be given time before their final text is read.
 */
#include "games/slots/SlotScreenFixture.h"

#include "games/slots/ZQPokerSlotAutoSpinSelectView.h"
#include "games/slots/ZQPokerSlotAutoSpinSelectViewDelegate.h"
#include "games/slots/ZQPokerSlotBottomView.h"
#include "games/slots/ZQPokerSlotBottomViewDelegate.h"
#include "games/slots/ZQPokerSlotHelpView.h"
#include "games/slots/ZQPokerSlotJackpotView.h"
#include "games/slots/ZQPokerSlotSpinBtn.h"
#include "games/slots/ZQPokerSlotTextMoneyLbl.h"
#include "games/slots/ZQPokerSlotTopView.h"
#include "games/slots/ZQPokerSlotTopViewDelegate.h"
#include "games/slots/ZQPokerSlotTwoLineTextMoneyLbl.h"
#include "games/slots/ZQPokerSlotVolumeBtn.h"
#include "games/slots/ZQQueenSlotHelpView.h"
#include "games/slots/ZQQueenSlotJackpotView.h"
#include "games/slots/ZQQueenSlotTopView.h"
#include "games/slots/ZQMyNhanSlotTopView.h"
#include "table/ZQTableLinks.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQSoundUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQMoneyBoxView.h"
#include "widgets/ZQMoneyLabel.h"

namespace {

// Serves both bars at once, so their reports land in one list in the order they came. Comparing
// the whole list catches extra calls as well as absent ones.
class RecordingBarDelegate : public ZQPokerSlotBottomViewDelegate, public ZQPokerSlotTopViewDelegate {
public:
    void didPressSpin(ZQPokerSlotBottomView*) override { calls.push_back("spin"); }
    void didPressUpBet(ZQPokerSlotBottomView*) override { calls.push_back("up bet"); }
    void didPressDownBet(ZQPokerSlotBottomView*) override { calls.push_back("down bet"); }
    void didPressUpBetLine(ZQPokerSlotBottomView*) override { calls.push_back("up lines"); }
    void didPressDownBetLine(ZQPokerSlotBottomView*) override { calls.push_back("down lines"); }
    void didSelectAutoSpin(ZQPokerSlotBottomView*, int32_t count) override {
        calls.push_back("auto " + std::to_string(count));
    }
    void didPressBack(ZQPokerSlotTopView*) override { calls.push_back("back"); }
    void didPressTestPlay(ZQPokerSlotTopView*) override { calls.push_back("test play"); }
    void didPressHelp(ZQPokerSlotTopView*) override { calls.push_back("help"); }
    std::vector<std::string> calls;
};

class SlotBarsTest : public SlotScreenTest {
protected:
    void SetUp() override {
        SlotScreenTest::SetUp();
        // The panels behind the top bar are each test's.
        clearOpeners();
        bar = ZQPokerSlotBottomView::create();
        top = ZQPokerSlotTopView::create();
        // A fatal failure in SetUp keeps the test body from running, so the tests use both bars
        // without null checks.
        ASSERT_TRUE(bar && top);
        bar->setDelegate(&delegate);
        top->setDelegate(&delegate);
        engine::Node* screen = engine::Director::getInstance()->getRunningScene();
        screen->addChild(bar);
        screen->addChild(top);
        ZQUtils::setPaddingTop(screen, top, 0);
    }

    void TearDown() override {
        // The links outlive a test, and a callback set in one may hold references to its locals,
        // so they are dropped before the base fixture is torn down.
        clearOpeners();
        SlotScreenTest::TearDown();
    }

    // Null is a valid state for both openers: a tap then only logs that no panel is installed.
    static void clearOpeners() {
        ZQTableLinks::shared().openTopUp = nullptr;
        ZQTableLinks::shared().openMinigameLeaderboard = nullptr;
    }

    // A press held for `seconds`, then released at `end` (screen points).
    void press(engine::Node* node, double seconds, const engine::Vec2& end) {
        // The id ties the release to this press even when it ends away from the node.
        const int id = testsupport::touchDown(centreOf(node));
        testsupport::advance(seconds);
        testsupport::touchUp(id, end);
    }

    // Joins the amounts in the order lines, bet, total bet, so one comparison covers all three.
    std::string captions() const {
        return bar->getBetLineLbl()->getMoneyLbl()->getString() + " | " + bar->getBetLbl()->getMoneyLbl()->getString() +
               " | " + bar->getTotalBetLbl()->getMoneyLbl()->getString();
    }

    ZQPokerSlotBottomView* bar = nullptr;
    ZQPokerSlotTopView* top = nullptr;
    RecordingBarDelegate delegate;
};

TEST_F(SlotBarsTest, TheCaptionsAndTheBetStepperFollowThePlayMode) {
    poker->betLine = 7;
    // The total is stored in the model and has to be recomputed after the line count changes: 7
    // lines at 1.000 give 7.000. The dot separates thousands.
    poker->updateTotalBet();
    bar->updateToActiveMode(poker);
    EXPECT_EQ(captions(), "7 | 1.000 | 7.000");
    EXPECT_TRUE(bar->getBetVolumeBtn()->getUpBtn()->getIsEnable());
    EXPECT_FALSE(bar->getBetLineVolumeBtn()->getUpBtn()->getIsEnable()) << "the lines never change here";

    // Free spins override the player's own choice: 20 lines at freeSpinsBet 500 give 10.000,
    // although betLine was set to 7 and updateTotalBet is not called again. The bet can't be
    // stepped meanwhile.
    poker->freeSpinsNum = 3;
    poker->freeSpinsBet = 500;
    bar->updateToActiveMode(poker);
    EXPECT_EQ(captions(), "20 | 500 | 10.000");
    EXPECT_FALSE(bar->getBetVolumeBtn()->getUpBtn()->getIsEnable());

    // Free spins are cleared first so that the next captions come from test mode alone: 20 lines
    // at 1.000 give 20.000.
    poker->freeSpinsNum = 0;
    poker->enterTestMode();
    bar->updateToActiveMode(poker);
    EXPECT_EQ(captions(), "20 | 1.000 | 20.000");
    EXPECT_FALSE(bar->getBetVolumeBtn()->getDownBtn()->getIsEnable());
    // A disabled stepper button also changes its picture, to the one with the _i suffix.
    EXPECT_EQ(bar->getBetVolumeBtn()->getDownBtn()->getBackground()->getName(),
              "icon/poker_slot/gold_minus_btn_i.png");
}

TEST_F(SlotBarsTest, ACaptionAndItsAmountStayASpaceApart) {
    struct Case {
        const char* text;
        int64_t amount;
    };
    // The amounts run from one digit to nine, so the same caption is tried with both a short and a
    // very long neighbour.
    const Case cases[] = {{"MỨC ĐẶT", 1000}, {"MỨC ĐẶT", 999999999}, {"DÒNG", 20}, {"MỨC ĐẶT", 5}};
    for (const Case& c : cases) {
        ZQPokerSlotTextMoneyLbl* caption = ZQPokerSlotTextMoneyLbl::create();
        caption->updateView(c.text, c.amount);
        const YWLabel* text = caption->getTextLbl();
        const engine::Node* money = caption->getMoneyLbl();
        // The content size does not include the label's own scale, so the width is multiplied by
        // it to find where the drawn text ends.
        const float textEnd = text->getPositionX() + text->getContentSize().width * text->getScaleX();
        EXPECT_GE(money->getPositionX() - textEnd,
                  ZQViewUtils::sizeForXSize(ZQPokerSlotTextMoneyLbl::kGap) - 0.01f)
            << c.text << " " << c.amount;
        // The amount must also end inside the caption; otherwise a long one could keep the gap
        // simply by running over the right edge.
        EXPECT_LE(money->getPositionX() + money->getContentSize().width * money->getScaleX(),
                  caption->getContentSize().width + 0.01f)
            << c.text << " " << c.amount;
    }
}

TEST_F(SlotBarsTest, StepperTapsReachTheSceneOnlyWhileActive) {
    bar->updateToActiveMode(poker);
    tapNode(bar->getBetVolumeBtn()->getUpBtn());
    tapNode(bar->getBetVolumeBtn()->getDownBtn());
    bar->updateToInactiveMode(poker);
    // This tap falls on a button that worked a moment ago, so the list staying at two entries
    // shows that the inactive mode blocks it.
    tapNode(bar->getBetVolumeBtn()->getUpBtn());
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"up bet", "down bet"}));
}

TEST_F(SlotBarsTest, TheWinCountsUpFromZeroAndAZeroWinHidesIt) {
    bar->updateView(poker);
    EXPECT_FALSE(bar->getWinLbl()->isVisible());
    poker->totalWin = 4500;
    bar->updateView(poker);
    EXPECT_TRUE(bar->getWinLbl()->isVisible());
    // Halfway through, getMoney returns the running value and not the target, so it lies strictly
    // between 0 and 4500. After 1.1 s in all the count has reached its end.
    testsupport::advance(0.5);
    EXPECT_GT(bar->getWinLbl()->getMoney(), 0);
    EXPECT_LT(bar->getWinLbl()->getMoney(), 4500);
    testsupport::advance(0.6);
    EXPECT_EQ(bar->getWinLbl()->getString(), "4.500");
    poker->totalWin = 0;
    bar->updateView(poker);
    EXPECT_FALSE(bar->getWinLbl()->isVisible());
    // The value is reset along with the visibility, so the next win counts up from zero and not
    // from 4500.
    EXPECT_EQ(bar->getWinLbl()->getMoney(), 0);
}

TEST_F(SlotBarsTest, TheSpinButtonShowsFreeSpinsThenAutoSpinsOfTheCurrentMode) {
    ZQPokerSlotSpinBtn* button = bar->getSpinBtn();
    struct Case {
        bool test;
        int32_t freeLeft, freeRun, automatic;
        bool active;
        const char* picture;
        const char* count;
    };
    // Free spins come before auto spins: with 3 of 10 free spins and 7 auto spins the button shows
    // "3/10", and only without free spins does it show "7". The inactive state keeps the count and
    // changes only to the _i picture.
    const Case cases[] = {
        {false, 3, 10, 7, true, "icon/poker_slot/green_free_spin_btn.png", "3/10"},
        {false, 0, 0, 7, true, "icon/poker_slot/green_stop_auto_spin_btn.png", "7"},
        {false, 0, 0, 0, true, "icon/poker_slot/green_spin_btn.png", ""},
        {false, 0, 0, 7, false, "icon/poker_slot/green_stop_auto_spin_btn_i.png", "7"},
        {true, 2, 5, 0, true, "icon/poker_slot/green_free_spin_btn.png", "2/5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        // The case fills the counters of its own mode, and the other mode's free spins are set to
        // 9. A button reading the wrong mode would then show a free-spin picture where another is
        // expected, or a wrong count.
        poker->isTestMode = c.test;
        (c.test ? poker->testFreeSpinsNum : poker->freeSpinsNum) = c.freeLeft;
        (c.test ? poker->testFreeSpinsTotal : poker->freeSpinsTotal) = c.freeRun;
        (c.test ? poker->testAutoSpinNum : poker->autoSpinNum) = c.automatic;
        (c.test ? poker->freeSpinsNum : poker->testFreeSpinsNum) = 9;
        if (c.active) {
            button->updateToActiveMode(poker);
        } else {
            button->updateToInactiveMode(poker);
        }
        EXPECT_EQ(button->getPictureFile(), c.picture);
        // A hidden label counts as empty here, whatever text it still holds from the case before.
        EXPECT_EQ(button->getCountLbl()->isVisible() ? button->getCountLbl()->getString() : "", c.count);
        (c.test ? poker->freeSpinsNum : poker->testFreeSpinsNum) = 0;
    }
}

TEST_F(SlotBarsTest, PressesOfTheSpinButtonAndThePickerCounts) {
    bar->updateToActiveMode(poker);
    ZQPokerSlotSpinBtn* button = bar->getSpinBtn();
    ZQPokerSlotAutoSpinSelectView* picker = bar->getAutoSpinSelectView();
    const engine::Vec2 outside(500, 300);

    press(button, 0.5, centreOf(button));
    press(button, 0.5, outside);
    EXPECT_EQ(delegate.calls, std::vector<std::string>{"spin"}) << "a short press released outside does nothing";
    // Together with the earlier press this is longer than a hold needs, so a timer still running
    // would have opened the picker by now.
    testsupport::advance(1.0);
    EXPECT_FALSE(picker->getIsShowing()) << "the released press left no hold timer";

    // A hold opens the picker above the bar; releasing over "100" picks it.
    int id = testsupport::touchDown(centreOf(button));
    // The hold time lies between 0.5 s, where a release still spins, and 1.05 s, where the picker
    // is already showing. The further 0.3 s lets it reach its resting height of 100 before its
    // numbers are aimed at.
    testsupport::advance(1.05);
    EXPECT_TRUE(picker->getIsShowing());
    testsupport::advance(0.3);
    EXPECT_FLOAT_EQ(ZQUtils::getY(picker), 100);
    // The same touch that opened the picker also chooses: it is released over a number without a
    // second tap. Index 3 holds "100" and index 1 holds "25".
    testsupport::touchUp(id, centreOf(picker->getNumberLbls().at(3)));
    EXPECT_EQ(delegate.calls.back(), "auto 100");
    EXPECT_FALSE(picker->getIsShowing());

    // Released between numbers the picker stays open, and a later tap on "25" picks it.
    delegate.calls.clear();
    // The point lies 29 + 9 = 38 above the centre of the first number, where the release hits none
    // of them.
    const engine::Vec2 between = centreOf(picker->getNumberLbls().at(0)) + engine::Vec2(0, 29 + 0.5f * 18);
    id = testsupport::touchDown(centreOf(button));
    testsupport::advance(1.4);
    testsupport::touchUp(id, between);
    EXPECT_TRUE(delegate.calls.empty());
    EXPECT_TRUE(picker->getIsShowing());
    // With the picker left open, a separate tap is the second way to choose and reports through
    // the same delegate call.
    tapNode(picker->getNumberLbls().at(1));
    EXPECT_EQ(delegate.calls, std::vector<std::string>{"auto 25"});

    // A tap on a number of the hidden picker does nothing.
    delegate.calls.clear();
    // The handler is called directly because a touch can't be relied on to reach a hidden number;
    // the count 500 must not be passed on.
    picker->didPressNumber(nullptr, nullptr, 500);
    EXPECT_TRUE(delegate.calls.empty());
}

TEST_F(SlotBarsTest, ACancelledPressNeitherSpinsNorOpensThePicker) {
    bar->updateToActiveMode(poker);
    const int id = testsupport::touchDown(centreOf(bar->getSpinBtn()));
    testsupport::advance(0.5);
    testsupport::touchCancel(id, centreOf(bar->getSpinBtn()));
    // The wait brings the time since touch-down to 1.5 s, past the hold time, so a timer that
    // survived the cancel would open the picker.
    testsupport::advance(1.0);
    EXPECT_FALSE(bar->getAutoSpinSelectView()->getIsShowing());
    EXPECT_TRUE(delegate.calls.empty());
}

TEST_F(SlotBarsTest, DuringFreeSpinsALongPressSpinsAndAnInactiveButtonTakesNoTouch) {
    poker->freeSpinsNum = 3;
    poker->freeSpinsTotal = 10;
    bar->updateToActiveMode(poker);
    // 1.5 s would open the picker in normal play, but with free spins left the release counts as a
    // plain spin.
    press(bar->getSpinBtn(), 1.5, centreOf(bar->getSpinBtn()));
    EXPECT_EQ(delegate.calls, std::vector<std::string>{"spin"});
    EXPECT_FALSE(bar->getAutoSpinSelectView()->getIsShowing());
    bar->updateToInactiveMode(poker);
    // A 0.2 s press would spin on an active button, so the count staying at 1 comes from the
    // inactive state.
    press(bar->getSpinBtn(), 0.2, centreOf(bar->getSpinBtn()));
    EXPECT_EQ(delegate.calls.size(), 1u);
}

TEST_F(SlotBarsTest, TheTopBarShowsTheMoneyOfTheModeAndGreysItsButtonsDuringASpin) {
    top->updateView(poker);
    // The balance counts up to its value, so its text is final only after about a second.
    testsupport::advance(1.1);
    EXPECT_EQ(top->getMoneyBox()->getMoneyLabel()->getString(), "1.000.000");
    EXPECT_TRUE(top->getMoneyBox()->getIcon()->isVisible());
    // The button's picture names the mode it leads to, not the current one: test play during real
    // play, and real play once test mode is on.
    EXPECT_EQ(top->getTestPlayBtn()->getBackground()->getName(), "icon/poker_slot/gold_test_play_btn.png");

    poker->enterTestMode();
    top->updateToInactiveMode(poker);
    // Test mode shows its own balance of 2.000.000 and hides the money icon, so the two balances
    // can be told apart.
    testsupport::advance(1.1);
    EXPECT_EQ(top->getMoneyBox()->getMoneyLabel()->getString(), "2.000.000");
    EXPECT_FALSE(top->getMoneyBox()->getIcon()->isVisible());
    EXPECT_EQ(top->getTestPlayBtn()->getBackground()->getName(), "icon/poker_slot/gold_real_play_btn_i.png");
    EXPECT_EQ(top->getHelpBtn()->getBackground()->getName(), "icon/poker_slot/gold_info_btn_i.png");
    // The three greyed buttons are tapped before back, so a report from one of them would stand
    // ahead of "back" in the list.
    for (ZQBtn* button : {top->getTestPlayBtn(), top->getHelpBtn(), top->getLeaderboardBtn()}) tapNode(button);
    tapNode(top->getBackBtn());
    EXPECT_EQ(delegate.calls, std::vector<std::string>{"back"}) << "only back answers during a spin";

    top->updateToActiveMode(poker);
    EXPECT_EQ(top->getTestPlayBtn()->getBackground()->getName(), "icon/poker_slot/gold_real_play_btn.png");
    tapNode(top->getTestPlayBtn());
    tapNode(top->getHelpBtn());
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"back", "test play", "help"}));
    EXPECT_FALSE(top->getTopUpBtn()->isVisible()) << "the poker bar has no top-up button";
}

// Only the fruit bar waits for the full picture download, and only as it is built: a download
// finished later brings no back button to a bar already on screen.
TEST_F(SlotBarsTest, TheFruitBarBuiltBeforeTheFullDownloadHasNoBackButton) {
    struct Case {
        const char* skin;
        bool downloaded;
        bool backShown;
    };
    const Case cases[] = {
        {"queen_slot", false, false},
        {"queen_slot", true, true},
        {"poker_slot", false, true},
        {"mntq_slot", false, true},
    };
    // The fixture's own top bar has a back button and the same delegate, so it is hidden to keep
    // it from answering the taps meant for the bar under test.
    top->setVisible(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.skin) + (c.downloaded ? " downloaded" : " not downloaded"));
        // The status must be set before create, because the fruit bar reads it while being built.
        ZQSoundUtils::getInstance()->setMainLoadStatus(c.downloaded);
        const std::string skin = c.skin;
        ZQPokerSlotTopView* built = skin == "queen_slot" ? ZQQueenSlotTopView::create()
                                    : skin == "mntq_slot" ? ZQMyNhanSlotTopView::create()
                                                          : ZQPokerSlotTopView::create();
        ASSERT_NE(built, nullptr);
        built->setDelegate(&delegate);
        top->getParent()->addChild(built);
        ZQUtils::setPaddingTop(top->getParent(), built, 0);
        // Marking the download finished before the update and the tap shows that the built bar
        // does not change its mind. It also leaves the shared object in the finished state for the
        // next user.
        ZQSoundUtils::getInstance()->setMainLoadStatus(true);
        built->updateToActiveMode(poker);
        delegate.calls.clear();
        tapNode(built->getBackBtn());
        EXPECT_EQ(built->getBackBtn()->isVisible(), c.backShown);
        EXPECT_EQ(delegate.calls, c.backShown ? std::vector<std::string>{"back"} : std::vector<std::string>{});
        // Each bar is removed before the next is added, so that only one answers taps at the same
        // place.
        built->removeFromParent();
    }
}

TEST_F(SlotBarsTest, TheMoneyBoxAndLeaderboardOpenThePanelsThatAreInstalled) {
    top->updateView(poker);
    // Both openers are still null here, so these taps must end in a log entry and not in a call
    // through an empty function.
    tapNode(top->getMoneyBox());
    tapNode(top->getLeaderboardBtn());
    EXPECT_TRUE(logged("no top-up panel installed"));
    EXPECT_TRUE(logged("no minigame leaderboard installed"));

    std::vector<std::string> opened;
    // Acts as a panel that changes the balance and then closes. The money is set before didDismiss
    // because the bar refreshes its amount on that call; no test code updates the bar in between.
    // The parameter hides the fixture's member of the same name.
    ZQTableLinks::shared().openTopUp = [&](ZQModalViewDelegate* delegate) {
        opened.push_back("top-up");
        me->setMoney(1500000, "money");
        delegate->didDismiss(nullptr);
    };
    ZQTableLinks::shared().openMinigameLeaderboard = [&](ZQMinigame* minigame) {
        opened.push_back("leaderboard " + minigame->getGameCode().asString());
    };
    top->updateToInactiveMode(poker);
    tapNode(top->getMoneyBox());
    // The leaderboard opener is installed by now, so its absence from the list comes from the
    // inactive mode alone.
    tapNode(top->getLeaderboardBtn());
    EXPECT_EQ(opened, std::vector<std::string>{"top-up"}) << "the money box answers during a spin";
    testsupport::advance(1.1);
    EXPECT_EQ(top->getMoneyBox()->getMoneyLabel()->getString(), "1.500.000");
    top->updateToActiveMode(poker);
    tapNode(top->getLeaderboardBtn());
    EXPECT_EQ(opened.back(), "leaderboard poker_slot");
}

TEST_F(SlotBarsTest, TheJackpotCounterPlaysForTheTierOfTheBet) {
    auto* counter = dynamic_cast<ZQPokerSlotJackpotView*>(top->jackpotView);
    ASSERT_NE(counter, nullptr);
    // The position of the bet among the chip values picks the tier: first is rapid, second major,
    // third and fourth mega. The value 500 stands at the second and fourth places, and the fourth
    // wins.
    poker->chipValues = {100, 500, 1000, 500};
    // The major pool is larger than a 32-bit integer can hold, so its text also shows that the
    // amount stays 64 bits wide on its way to the label.
    poker->jackpotData = {{"rapid", 10}, {"major", 3000000000LL}, {"mega", 30}};
    struct Case {
        int64_t bet;
        bool test;
        const char* tier;
        const char* amount;
    };
    // The order of the rows matters: 700 keeps the mega look only because the row before it ended
    // on mega. In the last row test mode shows testJackpotValue, although a bet of 100 would
    // otherwise give the rapid pool of 10.
    const Case cases[] = {
        {100, false, "rapid", "10"},
        {500, false, "mega", "30"},  // the last position of a repeated chip value decides
        {1000, false, "mega", "30"},
        {700, false, "mega", "10"},  // no chip value: the rapid pool in the look of the update before
        {100, true, "mega", "100.000.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bet);
        poker->bet = c.bet;
        poker->isTestMode = c.test;
        poker->testJackpotValue = 100000000;
        counter->updateData(poker);
        testsupport::advance(1.1);
        EXPECT_EQ(counter->getTierShown(), c.tier);
        EXPECT_EQ(counter->getMoneyLbl()->getString(), c.amount);
    }
    poker->isTestMode = false;
    // With two chip values 500 is now only at the second place, so the same bet moves from mega to
    // major and its ruby background.
    poker->chipValues = {100, 500};
    poker->bet = 500;
    counter->updateData(poker);
    testsupport::advance(1.1);
    EXPECT_EQ(counter->getMoneyLbl()->getString(), "3.000.000.000");
    EXPECT_EQ(counter->getBackground()->getName(), "icon/game/ruby_jackpot_bg.png");
    // Without pool data the counter goes to 0 and does not keep the last amount.
    poker->jackpotData.clear();
    counter->updateData(poker);
    testsupport::advance(1.1);
    EXPECT_EQ(counter->getMoneyLbl()->getString(), "0");

    // A counter made for display has a tier from its name alone, before updateData is called.
    ZQPokerSlotJackpotView* tile = ZQPokerSlotJackpotView::createToDisplay("gold");
    EXPECT_EQ(tile->getTierShown(), "mega");
    ZQQueenSlotJackpotView* fruit = ZQQueenSlotJackpotView::create();
    engine::Director::getInstance()->getRunningScene()->addChild(fruit);
    queen->bet = 100;
    queen->jackpotData = {{"rapid", 1500000}};
    fruit->updateData(queen);
    testsupport::advance(1.1);
    // The fruit counter writes its caption and the amount into a single label, so the prefix is
    // part of the expected text.
    EXPECT_EQ(fruit->getMoneyLbl()->getString(), "JACKPOT:1.500.000");
}

TEST_F(SlotBarsTest, HelpPagesRunInARingAndAModelWithoutPagesShowsPageOne) {
    ZQPokerSlotHelpView* help = ZQPokerSlotHelpView::create();
    engine::Director::getInstance()->getRunningScene()->addChild(help);
    help->setGame(poker);
    EXPECT_EQ(help->getPagePicture()->getName(), "icon/poker_slot/poker_slot_help1.png");
    // Going back from page 1 wraps to page 3, and the next step forward wraps to 1 again, so both
    // ends of the ring are covered.
    tapNode(help->getBackBtn());
    EXPECT_EQ(help->getPageNumber(), 3);
    tapNode(help->getNextBtn());
    EXPECT_EQ(help->getPageNumber(), 1);
    // With no pages there is no last page to wrap to, so a step must stay on page 1 and keep a
    // valid picture name.
    poker->helpPage = 0;
    help->directionPressed(nullptr, nullptr, false);
    EXPECT_EQ(help->getPageNumber(), 1);
    EXPECT_EQ(help->getPagePicture()->getName(), "icon/poker_slot/poker_slot_help1.png");
    tapNode(help->getCloseBtn());
    EXPECT_FALSE(help->isVisible());

    ZQPokerSlotHelpView* fruit = ZQQueenSlotHelpView::create();
    // The fruit help shows its picture without setGame having been called.
    EXPECT_EQ(fruit->getPagePicture()->getName(), "icon/queen_slot/ahtq_help_1.png");
    // It has no next button, so code shared by both help views must allow for null here.
    EXPECT_EQ(fruit->getNextBtn(), nullptr);
}

}  // namespace
