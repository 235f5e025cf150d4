/*
 * Exercises the widgets of the dice game one at a time: both boards' cells, dice, wheel, chip
 * holders, jackpot reels and currency switch. A widget is usually created from a game model or a
 * size, added to the fixture's scene so that touches and timed actions reach it, and then read
 * back through its getters. Small recording delegates stand in for the screens and count or list
 * what a widget reports. Animations last about three seconds, so tests step to either side of that
 * mark. Chips, player and country are set before the widget that reads them is created.
 */
#include "SicboViewFixture.h"

#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "games/sicbo/ZQCurrencySwitchView.h"
#include "games/sicbo/ZQCurrencySwitchViewDelegate.h"
#include "games/sicbo/ZQSicboBetView.h"
#include "games/sicbo/ZQSicboChipHolderView.h"
#include "games/sicbo/ZQSicboDiceLblView.h"
#include "games/sicbo/ZQSicboDiceTableView.h"
#include "games/sicbo/ZQSicboDiceTableViewDelegate.h"
#include "games/sicbo/ZQSicboDiceView.h"
#include "games/sicbo/ZQSicboGame.h"
#include "games/sicbo/ZQSicboJackpotSpinView.h"
#include "games/sicbo/ZQSicboJackpotTableView.h"
#include "games/sicbo/ZQSicboLogic.h"
#include "games/sicbo/ZQSicboTableView.h"
#include "games/sicbo/ZQSicboTableViewDelegate.h"
#include "games/sicbo/ZQSicboWheelBetView.h"
#include "games/sicbo/ZQSicboWheelChipHolderView.h"
#include "games/sicbo/ZQSicboWheelView.h"
#include "games/sicbo/ZQSicboWheelViewDelegate.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQPlayer.h"
#include "table/ZQRouletteBigChipView.h"
#include "util/ZQSoundUtils.h"
#include "util/ZQUtils.h"
#include "widgets/ZQBtn.h"

#include "support/FrameStepping.h"
#include "support/TouchInjection.h"

#include <gtest/gtest.h>

#include <cmath>

using nlohmann::json;

namespace {

class RecordingBoardDelegate : public ZQSicboTableViewDelegate {
public:
    // Keeps the codes in order of arrival, so a test can tell a wrong code from a repeated one.
    void didPressBetView(ZQSicboTableView*, std::string code) override { codes.push_back(code); }
    std::vector<std::string> codes;
};

// A count rather than a flag, so that one report per die instead of one per roll would show.
class CountingDiceDelegate : public ZQSicboDiceTableViewDelegate {
public:
    void didEndSpinAnimation(ZQSicboDiceTableView*) override { ++ends; }
    int ends = 0;
};

// Presses and finished turns are counted apart, because the wheel reports a press without starting
// to turn by itself.
class RecordingWheelDelegate : public ZQSicboWheelViewDelegate {
public:
    void didPressSpin(ZQSicboWheelView*) override { ++spins; }
    void didEndSpinAnimation(ZQSicboWheelView*) override { ++ends; }
    int spins = 0;
    int ends = 0;
};

class RecordingSwitchDelegate : public ZQCurrencySwitchViewDelegate {
public:
    void didSwitchCurrency(ZQCurrencySwitchView*, std::string currency) override { currencies.push_back(currency); }
    std::vector<std::string> currencies;
};

class SicboWidgetsTest : public SicboViewFixture {
protected:
    // A template so that the concrete type is returned, which lets a test wrap create in show and
    // keep the result. The view must be in the scene for touches and running actions to work on
    // it.
    template <typename View>
    View* show(View* view, float x = 0, float y = 0) {
        scene->addChild(view);
        ZQUtils::setPosition(view, x, y);
        return view;
    }
    // A point of the board in design units, on the screen (the board stands at the origin).
    static engine::Vec2 onBoard(float x, float y) { return engine::Vec2(x, y); }
    void setCountry(const std::string& code) { ZQSoundUtils::getInstance()->setGeoTarget(code); }
};

// The remote picture a sprite asks for ends with the path.
bool asksFor(YWSprite* sprite, const std::string& path) {
    const std::string& url = sprite->getImageUrl();
    // The length is tested first; with a shorter url the unsigned subtraction would wrap to a huge
    // offset.
    return url.size() >= path.size() && url.compare(url.size() - path.size(), path.size(), path) == 0;
}

// Held as 64-bit amounts; tests that hand the chips to the fixture copy them into a 32-bit vector
// first.
const std::vector<int64_t> kAscending = {1000, 5000, 10000, 50000, 100000, 500000};

}  // namespace

TEST_F(SicboWidgetsTest, TheBoardHasOneCellForEachOfTheFiftyBetCodesWhereTheTableIsPrinted) {
    ZQSicboTableView* board = ZQSicboTableView::create(sicbo());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getContentSize(), engine::Size(1010, 410));
    const std::vector<std::string>& codes = ZQSicboLogic::betCodes();
    // Equal sizes together with a successful lookup for every code mean that there is no extra
    // cell and none is absent.
    ASSERT_EQ(board->getBetViews().size(), codes.size());
    for (const std::string& code : codes) ASSERT_NE(board->getBetView(code), nullptr) << code;

    struct Place { const char* code; float x, y, width, height; };
    // Cells repeat at their width plus a gap of 4. Sums step by 70, so sum_17 is at 18 + 13 × 70 =
    // 928; groups step by 56, so group5_6 is at 130 + 14 × 56 = 914; singles step by 138, so one_6
    // is at 80 + 5 × 138 = 770.
    for (const Place& p : {Place{"xiu", 0, 259, 155, 128}, Place{"pair_3", 271, 259, 52, 128},
                           Place{"tri_2", 327, 303, 126, 40}, Place{"any_triplet", 457, 259, 100, 128},
                           Place{"tri_6", 561, 259, 126, 40}, Place{"tai", 859, 259, 155, 128},
                           Place{"sum_4", 18, 175, 66, 80}, Place{"sum_17", 928, 175, 66, 80},
                           Place{"group1_2", 130, 81, 52, 90}, Place{"group5_6", 914, 81, 52, 90},
                           Place{"one_1", 80, 31, 134, 46}, Place{"one_6", 770, 31, 134, 46}}) {
        SCOPED_TRACE(p.code);
        EXPECT_EQ(ZQUtils::getRect(board->getBetView(p.code)), engine::Rect(p.x, p.y, p.width, p.height));
    }
    // No two cells overlap, so a touch names at most one code.
    for (const auto& a : board->getBetViews()) {
        for (const auto& b : board->getBetViews()) {
            // Compares names so that each pair is tested once and no cell is tested against
            // itself.
            if (a.first >= b.first) continue;
            const engine::Rect ra = ZQUtils::getRect(a.second), rb = ZQUtils::getRect(b.second);
            const bool apart = ra.getMaxX() <= rb.getMinX() || rb.getMaxX() <= ra.getMinX() ||
                               ra.getMaxY() <= rb.getMinY() || rb.getMaxY() <= ra.getMinY();
            EXPECT_TRUE(apart) << a.first << " and " << b.first;
        }
    }
}

TEST_F(SicboWidgetsTest, TheBoardReportsTheCellUnderTheLiftedFinger) {
    ZQSicboTableView* board = show(ZQSicboTableView::create(sicbo()));
    RecordingBoardDelegate delegate;
    board->setDelegate(&delegate);
    testsupport::nextFrame();

    // pair_1 ends at 211 and pair_2 starts at 215, so 213 hits neither.
    testsupport::tap(213, 320);  // the gap between "pair_1" and "pair_2"
    EXPECT_TRUE(delegate.codes.empty());
    for (const auto& cell : board->getBetViews()) EXPECT_FALSE(cell.second->getIsHighlighted()) << cell.first;

    int touch = testsupport::touchDown(onBoard(70, 320));
    EXPECT_TRUE(board->getBetView("xiu")->getIsHighlighted());
    // The light follows the finger: 70 lies in xiu, which spans 0 to 155, and 185 in pair_1, which
    // spans 159 to 211.
    testsupport::touchMove(touch, onBoard(185, 320));
    EXPECT_FALSE(board->getBetView("xiu")->getIsHighlighted());
    EXPECT_TRUE(board->getBetView("pair_1")->getIsHighlighted());
    testsupport::touchUp(touch, onBoard(185, 320));
    // One report for the whole gesture, made at the lift and naming the last cell; going down on
    // xiu reported nothing.
    EXPECT_EQ(delegate.codes, (std::vector<std::string>{"pair_1"}));
    EXPECT_FALSE(board->getBetView("pair_1")->getIsHighlighted());

    touch = testsupport::touchDown(onBoard(150, 50));
    // 500 is above the board's height of 410, so the lift names no cell. The last cell touched
    // stays lit, unlike after a bet.
    testsupport::touchMove(touch, onBoard(150, 500));
    testsupport::touchUp(touch, onBoard(150, 500));
    EXPECT_EQ(delegate.codes.size(), 1u);
    EXPECT_TRUE(board->getBetView("one_1")->getIsHighlighted());

    // Hit-testing must respect visibility; the same point lies on one_1 and would bet if the board
    // were shown.
    board->setVisible(false);
    testsupport::tap(150, 50);
    EXPECT_EQ(delegate.codes.size(), 1u);
}

TEST_F(SicboWidgetsTest, CellsShowTheStakesWithTheChipsOfTheModelTheyWereMadeFor) {
    giveChips({1000, 5000, 10000, 50000, 100000, 500000});
    // The practice model gets quite different chips, so a mix-up between the two models would
    // change the chip picture.
    sicbo("test_money")->updateData({{"chip_values", {10, 20}}});
    ZQSicboGame* game = sicbo();
    ZQSicboTableView* board = ZQSicboTableView::create(game);
    // 500 is below the smallest chip and must still show a stake, while the unknown code is
    // ignored.
    game->updateSessionData({{"bet_data", {{"sum_9", 500}, {"tai", 20000}, {"mystery", 5}}}});
    board->updateData(game);
    for (const auto& cell : board->getBetViews()) {
        const bool staked = cell.first == "sum_9" || cell.first == "tai";
        EXPECT_EQ(cell.second->getChipView()->isVisible(), staked) << cell.first;
    }
    EXPECT_EQ(board->getBetView("tai")->getChipView()->getAmountLbl()->getString(), "20K");
    EXPECT_EQ(board->getBetView("tai")->getChipView()->getChipSprite()->getImageUrl().find("player_chip_yellow") !=
                  std::string::npos,
              true);

    // Fed the other currency's model, the cells keep the chips of the one they were made for.
    ZQSicboGame* practice = sicbo("test_money");
    // sum_9 is absent from this data, so its stake must vanish: an update replaces the stakes and
    // does not merge them.
    practice->updateSessionData({{"bet_data", {{"tai", 20000}}}});
    board->updateData(practice);
    EXPECT_NE(board->getBetView("tai")->getChipView()->getChipSprite()->getImageUrl().find("player_chip_yellow"),
              std::string::npos);
    EXPECT_FALSE(board->getBetView("sum_9")->getChipView()->isVisible());

    // An empty object clears every cell, including those the update does not mention.
    practice->updateSessionData({{"bet_data", json::object()}});
    board->updateData(practice);
    for (const auto& cell : board->getBetViews()) EXPECT_FALSE(cell.second->getChipView()->isVisible()) << cell.first;
}

TEST_F(SicboWidgetsTest, WinningCellsFlashThreeTimesAndStayLit) {
    ZQSicboTableView* board = show(ZQSicboTableView::create(sicbo()));
    // Lit by hand and not among the winners; the flashing must leave it as it is.
    board->getBetView("tai")->setHighlight(true);
    // The repeated group is what a roll with two equal dice produces, and the unknown code has no
    // cell. Neither may upset the other cells.
    board->highlightWin({"xiu", "sum_9", "group1_3", "group1_3", "not_a_code"});
    testsupport::nextFrame();
    EXPECT_TRUE(board->getBetView("xiu")->getIsHighlighted());
    // Falls in a dark phase of the flashing; without this check, cells that simply stayed lit
    // would pass as well.
    testsupport::advance(0.4);
    EXPECT_FALSE(board->getBetView("xiu")->getIsHighlighted());
    testsupport::advance(1.1);
    for (const char* code : {"xiu", "sum_9", "group1_3", "tai"}) EXPECT_TRUE(board->getBetView(code)->getIsHighlighted()) << code;
    EXPECT_FALSE(board->getBetView("sum_10")->getIsHighlighted());
}

TEST_F(SicboWidgetsTest, TheDiceStopTogetherOnTheGivenFacesAfterThreeSeconds) {
    ZQSicboDiceTableView* table = show(ZQSicboDiceTableView::create());
    CountingDiceDelegate delegate;
    table->setDelegate(&delegate);
    ZQSicboDiceView* dice[] = {table->getLeftDice(), table->getMidDice(), table->getRightDice()};
    ZQSicboDiceLblView* labels[] = {table->getLeftDiceLbl(), table->getMidDiceLbl(), table->getRightDiceLbl()};
    const char* sides[] = {"left", "mid", "right"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(asksFor(dice[i]->getDiceSprite(), "icon/game/dice_1_" + std::string(sides[i]) + ".png"));
        // Before the first roll the labels read 6 while the dice show face 1.
        EXPECT_EQ(labels[i]->getNumberLbl()->getString(), "6");
    }

    table->runSpinAnimation({4, 1, 6});
    // 2.9 seconds is just short of the end and 3.1 just past it, which pins the length of the roll
    // from both sides.
    testsupport::advance(2.9);
    EXPECT_EQ(delegate.ends, 0);
    testsupport::advance(0.2);
    EXPECT_EQ(delegate.ends, 1);
    const int faces[] = {4, 1, 6};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(sides[i]);
        EXPECT_TRUE(asksFor(dice[i]->getDiceSprite(), "icon/game/dice_" + std::to_string(faces[i]) + "_" + sides[i] + ".png"));
        EXPECT_EQ(labels[i]->getNumberLbl()->getString(), std::to_string(faces[i]));
    }
    // A further second brings no second report and does not disturb the resting face.
    testsupport::advance(1);
    EXPECT_EQ(delegate.ends, 1);
    EXPECT_TRUE(asksFor(dice[0]->getDiceSprite(), "icon/game/dice_4_left.png"));

    // A roll must also finish with nobody listening. The delegate lives on the stack, so it is
    // detached while the table may still run.
    table->setDelegate(nullptr);
    table->runSpinAnimation({2, 2, 2});
    testsupport::advance(3.1);
    EXPECT_EQ(labels[2]->getNumberLbl()->getString(), "2");
}

TEST_F(SicboWidgetsTest, AValueThatIsNoFaceHidesItsDieUntilTheNextSpin) {
    ZQSicboDiceTableView* table = show(ZQSicboDiceTableView::create());
    ZQSicboDiceView* dice[] = {table->getLeftDice(), table->getMidDice(), table->getRightDice()};
    ZQSicboDiceLblView* labels[] = {table->getLeftDiceLbl(), table->getMidDiceLbl(), table->getRightDiceLbl()};
    // 7 and 0 lie just outside the faces on both sides. Their dice and labels are hidden, and the
    // valid one between them is unaffected.
    table->runSpinAnimation({7, 3, 0});
    testsupport::advance(3.1);
    const bool shown[] = {false, true, false};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dice[i]->isVisible(), shown[i]);
        EXPECT_EQ(labels[i]->isVisible(), shown[i]);
    }
    // No picture is requested for a value that has none; hiding the sprite alone would not prove
    // that.
    EXPECT_FALSE(asksFor(dice[0]->getDiceSprite(), "icon/game/dice_7_left.png"));
    EXPECT_FALSE(asksFor(dice[2]->getDiceSprite(), "icon/game/dice_0_right.png"));
    EXPECT_TRUE(asksFor(dice[1]->getDiceSprite(), "icon/game/dice_3_mid.png"));

    table->runSpinAnimation({6, 1, 2});
    // Checked before time advances, so the die must reappear as the spin starts and not when it
    // ends.
    EXPECT_TRUE(dice[0]->isVisible()) << "a new roll spins every die";
    testsupport::advance(3.1);
    EXPECT_TRUE(asksFor(dice[0]->getDiceSprite(), "icon/game/dice_6_left.png"));
    EXPECT_TRUE(labels[2]->isVisible());
    EXPECT_EQ(labels[2]->getNumberLbl()->getString(), "2");
}

// The rings rest with a face under the window at minus its angle (1 at 0, 5 at 60, 3 at 120, 6 at
// 180, 2 at 240, 4 at 300); each spin turns three times round, inner and outer clockwise.
TEST_F(SicboWidgetsTest, TheWheelTurnsItsRingsToTheGivenValues) {
    ZQSicboWheelView* wheel = show(ZQSicboWheelView::create(engine::Size(386, 386)));
    RecordingWheelDelegate delegate;
    wheel->setDelegate(&delegate);
    // Spins one after the other, with the rotations each leaves.
    struct Spin { std::vector<int> values; float inner, middle, outer; };
    // From rest, face 4 gives the inner ring 3 × 360 − 300 = 780, and face 2 the middle ring −1080
    // − 240 = −1320. The second spin starts from the whole turns already made: 780 holds 720, so
    // face 5 gives 720 + 1080 − 60 = 1740.
    const Spin spins[] = {
        {{4, 2, 6}, 780, -1320, 900},
        {{5, 3, 1}, 1740, -2280, 1800},
    };
    for (const Spin& spin : spins) {
        wheel->runSpinAnimation(spin.values);
        // The overlay marks a resting result, so starting a spin must take it away, including the
        // one left by the spin before.
        EXPECT_FALSE(wheel->getSelectOverlaySprite()->isVisible());
        testsupport::advance(3.05);
        EXPECT_TRUE(wheel->getSelectOverlaySprite()->isVisible());
        EXPECT_NEAR(wheel->getInnerRingNode()->getRotation(), spin.inner, 0.01);
        EXPECT_NEAR(wheel->getMiddleRingNode()->getRotation(), spin.middle, 0.01);
        EXPECT_NEAR(wheel->getOuterRingNode()->getRotation(), spin.outer, 0.01);
    }
    // One report per spin, although three rings come to rest.
    EXPECT_EQ(delegate.ends, 2);
    // A second wheel set beside the first, so its rings start from zero. Face 1 has angle 0 and
    // leaves plain whole turns, 1080 and −1080.
    ZQSicboWheelView* fresh = show(ZQSicboWheelView::create(engine::Size(386, 386)), 600, 0);
    fresh->runSpinAnimation({1, 1, 1});
    testsupport::advance(3.05);
    EXPECT_NEAR(fresh->getInnerRingNode()->getRotation(), 1080, 0.01);
    EXPECT_NEAR(fresh->getMiddleRingNode()->getRotation(), -1080, 0.01);
    for (YWNode* ring : {wheel->getInnerRingNode(), wheel->getMiddleRingNode(), wheel->getOuterRingNode()}) {
        EXPECT_EQ(ring->getContentSize().width, ring->getContentSize().height);
    }

    wheel->deselectRect();
    EXPECT_FALSE(wheel->getSelectOverlaySprite()->isVisible());
    // Pressing spin just tells the delegate; the values have to come from elsewhere through
    // runSpinAnimation. Without a delegate the press has no effect on the count.
    tapNode(wheel->getSpinBtn());
    EXPECT_EQ(delegate.spins, 1);
    wheel->setDelegate(nullptr);
    tapNode(wheel->getSpinBtn());
    EXPECT_EQ(delegate.spins, 1);
}

TEST_F(SicboWidgetsTest, EveryFaceRestsUnderTheWindowWhateverTheRingsHistory) {
    ZQSicboWheelView* wheel = show(ZQSicboWheelView::create(engine::Size(386, 386)));
    // One wheel is used throughout, so each spin starts where the last one ended. The final set
    // includes 7 and 0, which are no faces, and the rings must still rest at the offset given for
    // them.
    for (const std::vector<int>& values : {std::vector<int>{6, 5, 4}, {3, 2, 1}, {2, 6, 5}, {7, 0, 3}}) {
        wheel->runSpinAnimation(values);
        testsupport::advance(3.05);
        const YWNode* rings[] = {wheel->getInnerRingNode(), wheel->getMiddleRingNode(), wheel->getOuterRingNode()};
        for (int i = 0; i < 3; ++i) {
            // Adding the offset undoes the final shift and should leave whole turns: 900 for face
            // 6 plus 180 is 1080. fmod keeps the sign of its first operand, and the middle ring
            // turns negative, hence the absolute value.
            const double rest = std::fmod(rings[i]->getRotation() + ZQSicboWheelView::offsetToRotate(values[i]), 360.0);
            EXPECT_NEAR(std::fabs(rest), 0, 0.01) << "ring " << i << " value " << values[i];
        }
    }
}

TEST_F(SicboWidgetsTest, TheSicboChipHolderStartsOnTheFirstChipAndOnlyEverLowersItsChoiceToTheBalance) {
    giveChips(std::vector<int32_t>(kAscending.begin(), kAscending.end()));
    ZQPlayer* player = signIn(3000, 0);
    ZQSicboChipHolderView* holder = show(ZQSicboChipHolderView::create(sicbo()));
    // The first chip, although the choice is not yet matched to the balance; compare the wheel's
    // holder, which does so at once.
    EXPECT_EQ(holder->getCurrentChipAmount(), 1000);
    ZQRouletteBigChipView* big = holder->getChipViews().at(500000);
    // Picking a chip by hand is not limited by the balance: 500000 is accepted with 3000 in hand.
    tapNode(big);
    EXPECT_EQ(holder->getCurrentChipAmount(), 500000);
    EXPECT_FLOAT_EQ(ZQUtils::getXCenter(holder->getMarker()), ZQUtils::getXCenter(big));

    // Drops to the largest chip that 3000 covers, which is 1000, as 5000 is already too much.
    holder->setSelectedChipFromMoney();
    EXPECT_EQ(holder->getCurrentChipAmount(), 1000);
    player->updateData({{"currency", {{"money", 900000}}}});
    // With 900000 every chip is affordable, yet the choice stays: this call lowers and does not
    // raise.
    holder->setSelectedChipFromMoney();
    EXPECT_EQ(holder->getCurrentChipAmount(), 1000);

    // A drag along the row scrolls it without picking the chip under the finger.
    const engine::Vec2 start = holder->getChipViews().at(50000)->convertToWorldSpace(engine::Vec2(30, 30));
    // Starts on the chip for 50000, so a drag mistaken for a tap would select that amount.
    testsupport::drag(start, start - engine::Vec2(150, 0), 10);
    EXPECT_EQ(holder->getCurrentChipAmount(), 1000);
}

TEST_F(SicboWidgetsTest, TheWheelChipHolderStartsOnItsLargestChipAndDropsToWhatTheBalanceCovers) {
    setCountry("VN");
    giveChips({1, 2, 3, 4, 5, 6, 7, 8});
    signIn(6, 0);
    ZQSicboWheelChipHolderView* holder = show(ZQSicboWheelChipHolderView::create(sicbo()));
    EXPECT_EQ(holder->getChipViews().size(), 8u);
    // A balance of 6 covers the sixth chip of eight and not the seventh.
    EXPECT_EQ(holder->getCurrentChipAmount(), 6);
    // Four chips a page: the sixth is on the second page, and the row stops at its end.
    EXPECT_FLOAT_EQ(ZQUtils::getX(holder->getChipRow()), -290);
    // A tap may exceed the balance here too, and choosing a chip already in view leaves the row
    // where it is.
    tapNode(holder->getChipViews().at(7));
    EXPECT_EQ(holder->getCurrentChipAmount(), 7);
    EXPECT_FLOAT_EQ(ZQUtils::getX(holder->getChipRow()), -290);
}

TEST_F(SicboWidgetsTest, OutsideTheTargetCountryTheWheelChipHolderKeepsToThreeChips) {
    setCountry("US");
    giveChips(std::vector<int32_t>{1000, 5000, 10000, 50000, 100000});
    // With nothing in hand no chip is affordable; the smallest stays selected instead of none,
    // also after the choice is matched again.
    signIn(0, 0);
    ZQSicboWheelChipHolderView* holder = show(ZQSicboWheelChipHolderView::create(sicbo()));
    EXPECT_EQ(holder->getChipViews().size(), 3u);
    EXPECT_EQ(holder->getCurrentChipAmount(), 1000);
    holder->setSelectedChipFromMoney();
    EXPECT_EQ(holder->getCurrentChipAmount(), 1000);
}

TEST_F(SicboWidgetsTest, TheWheelChipHolderArrowsPageTheRow) {
    setCountry("VN");
    struct Case { std::vector<int32_t> chips; std::vector<const char*> presses; std::vector<float> rowX; };
    // A press moves the row by a page of 290 and is held between 0 and the end of the row. With
    // eight chips the end is −296, so the second press moves just 6; going back gives −296 + 290 =
    // −6, and then 0. Three chips fit on one page and do not move.
    const Case cases[] = {
        {{1000, 5000, 10000}, {"left", "right", "right"}, {0, 0, 0}},
        {{1, 2, 3, 4, 5, 6, 7, 8}, {"right", "right", "right", "left", "left"}, {-290, -296, -296, -6, 0}},
    };
    signIn(1000000, 0);
    for (const Case& c : cases) {
        giveChips(c.chips);
        ZQSicboWheelChipHolderView* holder = show(ZQSicboWheelChipHolderView::create(sicbo()));
        // The holder opens scrolled to its selected chip, so the row is put at the start to give
        // every case the same origin.
        ZQUtils::setX(holder->getChipRow(), 0);
        for (size_t i = 0; i < c.presses.size(); ++i) {
            SCOPED_TRACE(std::to_string(c.chips.size()) + " chips, press " + std::to_string(i));
            if (std::string(c.presses[i]) == "left") {
                holder->leftArrowPressed(nullptr, nullptr);
            } else {
                holder->rightArrowPressed(nullptr, nullptr);
            }
            // Long enough for the row's slide to finish before its position is read.
            testsupport::advance(0.25);
            EXPECT_NEAR(ZQUtils::getX(holder->getChipRow()), c.rowX[i], 0.01);
        }
        // Taken out so that holders from earlier cases do not lie on top of one another in the
        // scene.
        holder->removeFromParent();
    }
    // Three chips rest against the window's right edge.
    giveChips({1000, 5000, 10000});
    ZQSicboWheelChipHolderView* three = show(ZQSicboWheelChipHolderView::create(sicbo()));
    EXPECT_FLOAT_EQ(ZQUtils::getX(three->getChipRow()), 74);
}

TEST_F(SicboWidgetsTest, JackpotReelsStopOnTheTierOfTheirFace) {
    ZQSicboJackpotTableView* table = show(ZQSicboJackpotTableView::create());
    for (int row = 1; row <= 6; ++row) EXPECT_EQ(table->getReel(row)->shownTier(), "grand");
    // Row 3 has no entry and row 5 is in capitals, which is not recognised as a tier; both end on
    // grand, where every reel starts.
    table->runSpinAnimation({{"1", "mini"}, {"2", "minor"}, {"4", "grand"}, {"5", "MINI"}, {"6", "major"}});
    testsupport::advance(3.1);
    const char* expected[] = {"mini", "minor", "grand", "grand", "grand", "major"};
    for (int row = 1; row <= 6; ++row) EXPECT_EQ(table->getReel(row)->shownTier(), expected[row - 1]) << row;
}

TEST_F(SicboWidgetsTest, TheCurrencySwitchFlipsAndKeepsItsTipUpForTwoSecondsAfterEachTap) {
    ZQCurrencySwitchView* money = show(ZQCurrencySwitchView::create(engine::Size(200, 80), "money"), 300, 300);
    RecordingSwitchDelegate delegate;
    money->setDelegate(&delegate);
    EXPECT_EQ(money->getTitleLbl()->getString(), "Chơi bằng GEM");
    testsupport::nextFrame();
    tapNode(money->getIcon());
    // The second tap comes while the tip of the first is still up.
    testsupport::advance(1);
    tapNode(money->getIcon());
    EXPECT_EQ(delegate.currencies, (std::vector<std::string>{"test_money", "money"}));
    EXPECT_EQ(money->getIconFile(), "icon/money_icon.png");
    // 2.9 seconds after the first tap and 1.9 after the second. The tip would be gone by now if
    // the second tap had not restarted the two seconds.
    testsupport::advance(1.9);
    EXPECT_NE(money->getTip()->getParent(), nullptr);
    testsupport::advance(0.2);
    EXPECT_EQ(money->getTip()->getParent(), nullptr);

    // While a roll is under way the screen disables the switch: a tap changes nothing.
    money->setIsEnable(false);
    tapNode(money->getIcon());
    EXPECT_EQ(delegate.currencies.size(), 2u);
    EXPECT_EQ(money->getCurrencyType(), "money");

    ZQCurrencySwitchView* other = show(ZQCurrencySwitchView::create(engine::Size(200, 80), "vip_point"), 600, 300);
    // A currency the switch does not know is shown like practice money, so its first press leads
    // to money.
    EXPECT_EQ(other->getTitleLbl()->getString(), "Chơi bằng Xu");
    EXPECT_EQ(other->getIconFile(), "icon/test_money_icon.png");
    other->iconPressed(nullptr, nullptr);
    EXPECT_EQ(other->getCurrencyType(), "money");
}

TEST_F(SicboWidgetsTest, WheelCellsPickTheirBorderByWidthAndTheMoneyModelsChips) {
    setCountry("VN");
    giveChips(std::vector<int32_t>(kAscending.begin(), kAscending.end()));
    sicbo("test_money")->updateData({{"chip_values", {10, 20}}});
    // 88 and 100 wide fall on different sides of the width at which the border picture changes;
    // lighting a cell swaps in the overlay picture of the same size.
    ZQSicboWheelBetView* narrow = ZQSicboWheelBetView::create(engine::Size(88, 46), "sum_5");
    ZQSicboWheelBetView* wide = ZQSicboWheelBetView::create(engine::Size(100, 46), "group2_5");
    EXPECT_EQ(narrow->getBorderFile(), "icon/green_border_88.png");
    EXPECT_EQ(wide->getBorderFile(), "icon/green_border_115.png");
    narrow->setHighlight(true);
    wide->setHighlight(true);
    EXPECT_EQ(narrow->getBorderFile(), "icon/overlay_green_border_88.png");
    EXPECT_EQ(wide->getBorderFile(), "icon/overlay_green_border_115.png");
    struct Text { const char* code; const char* text; };
    for (const Text& t : {Text{"tai", "TÀI"}, Text{"pair_3", "3-3"}, Text{"tri_6", "6-6-6"}, Text{"any_triplet", "Bất kỳ"},
                          Text{"sum_17", "17"}, Text{"group2_5", "2-5"}, Text{"one_4", "4"}}) {
        EXPECT_EQ(ZQSicboWheelBetView::textOf(t.code), t.text);
    }
    narrow->setBet(7000);
    // The stake is matched to the money model's chips, not to the 10 and 20 given to the practice
    // model.
    EXPECT_NE(narrow->getChipView()->getChipSprite()->getImageUrl().find("player_chip_blue"), std::string::npos);
    EXPECT_EQ(narrow->getChipView()->getAmountLbl()->getString(), "7K");
    // Country is read when the stake is set, not when the cell is made, so the same cell changes
    // to the gold chip.
    setCountry("US");
    narrow->setBet(7000);
    EXPECT_TRUE(asksFor(narrow->getChipView()->getChipSprite(), "icon/game/chip_gold.png"));
}
