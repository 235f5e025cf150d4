/*
 * Drives the wheel version of the dice game as a whole screen, from touches to requests and from
 * answers to what is lit or shown. Each test opens the screen for a country, which decides whether
 * the full or the reduced board appears, then taps cells or buttons and checks the recorded
 * requests. Rolls go through a fixed sequence: press spin, feed the answer, advance time past the
 * turning, then past the clean-up. The times passed to advance add up within a test, so changing
 * one shifts the checks after it.
 */
#include "SicboViewFixture.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "games/sicbo/ZQCurrencySwitchView.h"
#include "games/common/ZQMinigameLeaderboardView.h"
#include "games/sicbo/ZQSicboGame.h"
#include "games/sicbo/ZQSicboWheelBetView.h"
#include "games/sicbo/ZQSicboWheelGameScene.h"
#include "games/sicbo/ZQSicboWheelHistoryView.h"
#include "games/sicbo/ZQSicboWheelView.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "screen/ZQScene.h"
#include "table/ZQRouletteBigChipView.h"
#include "table/ZQTableLinks.h"
#include "util/ZQSoundUtils.h"
#include "util/ZQUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQChangeMoneyView.h"

#include "support/FrameStepping.h"
#include "support/NodeQueries.h"
#include "support/TouchInjection.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace {

class SicboWheelTest : public SicboViewFixture {
protected:
    // The base set-up runs first, then chips and player are put in place, because the screen
    // opened later takes its chip choice from both.
    void SetUp() override {
        SicboViewFixture::SetUp();
        giveChips({1000, 5000, 10000, 50000}, 20000);
        signIn(1000000, 300000);
    }
    // Country is set before the scene is created, since the layout checked by the tests differs by
    // country. The frame after the push lets the new scene become the running one.
    ZQSicboWheelGameScene* openWheel(const std::string& country) {
        ZQSoundUtils::getInstance()->setGeoTarget(country);
        engine::Director::getInstance()->pushScene(ZQSicboWheelGameScene::createScene(sicbo()));
        testsupport::nextFrame();
        auto* layer = dynamic_cast<ZQSicboWheelGameScene*>(ZQScene::getRunningMainLayer());
        // An ASSERT cannot be used in a function that returns a value, so a null layer is reported
        // here but still handed to the test.
        EXPECT_NE(layer, nullptr);
        return layer;
    }
    static engine::Vec2 centreOf(engine::Node* node) {
        // Touches are given in screen coordinates, while cells sit inside columns with their own
        // origin, so the local centre is converted.
        const engine::Size& size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    static void tapAt(const engine::Vec2& point) { testsupport::tapAtScreenPoint(point); }
};

}  // namespace

TEST_F(SicboWheelTest, TheBoardHasTwoColumnsOfFiftyCellsAroundTheWheel) {
    ZQSicboWheelGameScene* layer = openWheel("VN");
    EXPECT_EQ(layer->getBetViews().size(), 50u);
    EXPECT_EQ(layer->getMenuBtn()->getParent(), nullptr);
    EXPECT_EQ(layer->getCloseBtn()->getParent(), layer);
    // The left column steps by 119, the right one by 92.
    EXPECT_FLOAT_EQ(ZQUtils::getX(layer->getBetView("one_1")), 20);
    // 139 − 20 is one step of 119.
    EXPECT_FLOAT_EQ(ZQUtils::getX(layer->getBetView("one_2")), 139);
    EXPECT_FLOAT_EQ(ZQUtils::getX(layer->getBetView("any_triplet")), ZQUtils::getX(layer->getBetView("tri_6")));
    // The two cells share a left edge, and the gap between them is 4.
    EXPECT_FLOAT_EQ(ZQUtils::getMaxY(layer->getBetView("any_triplet")) + 4, ZQUtils::getY(layer->getBetView("tri_6")));
    EXPECT_FLOAT_EQ(ZQUtils::getX(layer->getBetView("sum_4")), 92);
    // sum_7 begins a row at 0, whereas sum_4 stands one step of 92 in from the edge.
    EXPECT_FLOAT_EQ(ZQUtils::getX(layer->getBetView("sum_7")), 0);
    EXPECT_EQ(layer->getBetView("group5_6")->getParent(), layer->getRightColumn());
    EXPECT_EQ(layer->getWheelView()->getContentSize(), engine::Size(386, 386));
    EXPECT_FLOAT_EQ(ZQUtils::getMaxY(layer->getWheelView()), 500);
    // No two cells of a column overlap, so a finger names one code at most.
    for (const auto& a : layer->getBetViews()) {
        for (const auto& b : layer->getBetViews()) {
            // The name comparison takes each pair once and skips a cell against itself. Cells of
            // different columns are skipped because their rectangles are measured from different
            // parents and cannot be compared.
            if (a.first >= b.first || a.second->getParent() != b.second->getParent()) continue;
            const engine::Rect ra = ZQUtils::getRect(a.second), rb = ZQUtils::getRect(b.second);
            // Edges that merely touch count as apart.
            const bool apart = ra.getMaxX() <= rb.getMinX() || rb.getMaxX() <= ra.getMinX() ||
                               ra.getMaxY() <= rb.getMinY() || rb.getMaxY() <= ra.getMinY();
            EXPECT_TRUE(apart) << a.first << " and " << b.first;
        }
    }
}

TEST_F(SicboWheelTest, AFingerBetsWhereItIsLiftedWithinItsColumn) {
    ZQSicboWheelGameScene* layer = openWheel("VN");
    const int touch = testsupport::touchDown(engine::Vec2(0, 0) + centreOf(layer->getBetView("sum_5")));
    EXPECT_TRUE(layer->getBetView("sum_5")->getIsHighlighted());
    // The finger goes down on sum_5 and up on sum_6; the bet names the cell it leaves, and the
    // first cell loses its light.
    testsupport::touchUp(touch, centreOf(layer->getBetView("sum_6")));
    ASSERT_EQ(sent("sicbo_add_bet").size(), 1u);
    EXPECT_EQ(lastParams("sicbo_add_bet").value("bet_code", ""), "sum_6");
    // The amount is the chip selected at opening: 50000 is the largest on offer, and the balance
    // of 1000000 covers it.
    EXPECT_EQ(lastParams("sicbo_add_bet").value("amount", 0), 50000);
    EXPECT_FALSE(layer->getBetView("sum_5")->getIsHighlighted());

    // Lifted outside its column, a finger bets nothing and leaves its last cell lit.
    const int off = testsupport::touchDown(centreOf(layer->getBetView("one_3")));
    testsupport::touchUp(off, centreOf(layer->getWheelView()));
    EXPECT_EQ(sent("sicbo_add_bet").size(), 1u);
    EXPECT_TRUE(layer->getBetView("one_3")->getIsHighlighted());

    // Midway between two neighbouring centres lies the space between the cells, which belongs to
    // no code.
    const engine::Vec2 gap = (centreOf(layer->getBetView("sum_8")) + centreOf(layer->getBetView("sum_9"))) / 2;
    tapAt(gap);
    EXPECT_EQ(sent("sicbo_add_bet").size(), 1u);
}

// Outside the target country the reduced board leaves its hidden cells in place; they and the hidden
// currency switch take no touch.
TEST_F(SicboWheelTest, OutsideTheTargetCountryTheHiddenPartsTakeNoTouches) {
    ZQSicboWheelGameScene* layer = openWheel("US");
    EXPECT_EQ(layer->getCloseBtn()->getParent(), nullptr);
    for (const char* code : {"xiu", "tai", "any_triplet"}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(layer->getBetView(code)->isVisible());
        // The cell is still laid out, so its centre is a real point on screen, and the tap would
        // land on it if it were hit-tested while hidden.
        tapAt(centreOf(layer->getBetView(code)));
    }
    EXPECT_TRUE(sent("sicbo_add_bet").empty());
    for (engine::Node* hidden : std::vector<engine::Node*>{layer->getJackpotPanel(), layer->getLeaderboardBtn(),
                                                           layer->getHelpBtn(), layer->getReuseBtn(),
                                                           layer->getDoubleReuseBtn(), layer->getCurrencySwitchView()}) {
        EXPECT_FALSE(hidden->isVisible());
    }
    // Requests already sent by opening the screen are counted first, so the comparison sees just
    // what the tap causes.
    const size_t pings = sent("sicbo_ping").size();
    tapAt(centreOf(layer->getCurrencySwitchView()->getIcon()));
    EXPECT_EQ(sent("sicbo_ping").size(), pings);
    // The model in use is still the money one, so the tap switched nothing.
    EXPECT_EQ(layer->getSicboGame(), sicbo("money"));
    EXPECT_NE(testsupport::findByText(layer->getRightColumn(), "Sum:"), nullptr);
    EXPECT_TRUE(layer->getInfoBtn()->isVisible());

    // A visible cell still takes a bet, which shows that the silence above came from hiding and
    // not from dead touch handling.
    tapAt(centreOf(layer->getBetView("sum_10")));
    EXPECT_EQ(lastParams("sicbo_add_bet").value("bet_code", ""), "sum_10");
}

TEST_F(SicboWheelTest, ARollTurnsTheWheelAndKeepsTheWinningCellsLitUntilTheCleanUp) {
    ZQSicboWheelGameScene* layer = openWheel("US");
    // A stake on a code without a cell is skipped, and the known one beside it still shows its
    // chip.
    answerLast("sicbo_ping", {{"bet_data", {{"sum_9", 1000}, {"never_a_cell", 5}}}});
    EXPECT_TRUE(layer->getBetView("sum_9")->getChipView()->isVisible());
    tapNode(layer->getWheelView()->getSpinBtn());
    EXPECT_TRUE(layer->getIsSpinning());
    answerLast("sicbo_spin", {{"values", {2, 5, 2}}, {"roll_win", 7000}, {"money", 1006000}, {"total_jackpot_win", 0}});
    // Just past the three seconds the wheel turns, so the winning cells are lit but not yet
    // cleaned up.
    testsupport::advance(3.05);
    // A roll of 2, 5, 2 sums to 9. It also wins xiu, which is left out because that cell is hidden
    // on this board.
    for (const char* code : {"sum_9", "pair_2", "group2_5", "one_2", "one_5"}) {
        EXPECT_TRUE(layer->getBetView(code)->getIsHighlighted()) << code;
    }
    // Value 2 rests at minus 240 degrees plus whole turns, for example 1080 − 240 = 840; adding
    // 240 must leave a multiple of 360.
    EXPECT_NEAR(std::fmod(layer->getWheelView()->getInnerRingNode()->getRotation() + 240, 360), 0, 0.01);
    ZQChangeMoneyView* bubble = testsupport::findFirst<ZQChangeMoneyView>(layer);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->getReasonLabel()->getString(), "Win");
    // 5.55 seconds after the answer the cells are still lit; the next step, to 6.15, passes the
    // clean-up.
    testsupport::advance(2.5);
    EXPECT_TRUE(layer->getBetView("pair_2")->getIsHighlighted());
    testsupport::advance(0.6);
    EXPECT_FALSE(layer->getIsSpinning());
    // The clean-up covers stakes as well as lights, so sum_9 loses the chip it had from the ping.
    for (const auto& cell : layer->getBetViews()) {
        EXPECT_FALSE(cell.second->getIsHighlighted()) << cell.first;
        EXPECT_FALSE(cell.second->getChipView()->isVisible()) << cell.first;
    }
    EXPECT_FALSE(layer->getWheelView()->getSelectOverlaySprite()->isVisible());
}

TEST_F(SicboWheelTest, AJackpotWinShowsTheRedBannerUntilTheCleanUp) {
    ZQSicboWheelGameScene* layer = openWheel("US");
    tapNode(layer->getWheelView()->getSpinBtn());
    // The ordinary win is 0, so what is shown comes from the jackpot part: face 6 maps to the tier
    // named in the banner.
    answerLast("sicbo_spin", {{"values", {6, 6, 6}}, {"roll_win", 0}, {"money", 2000000}, {"will_claim_jackpot", true},
                              {"total_jackpot_win", 1000000}, {"jackpot", {{"6", "grand"}}}});
    testsupport::advance(3.05);
    EXPECT_EQ(layer->getJackpotBannerLbl()->getString(), "Congratulations!");
    // Now 8.05 seconds in, later than an ordinary roll has been cleaned up, and the banner has
    // moved on from the greeting to the tier.
    testsupport::advance(5);
    EXPECT_TRUE(layer->getJackpotWinNode()->isVisible());
    EXPECT_EQ(layer->getJackpotBannerLbl()->getString(), "GRAND JACKPOT!!!");
    // At 11.05 seconds the banner, its node and the particles must all be gone.
    testsupport::advance(3);
    EXPECT_FALSE(layer->getJackpotWinNode()->isVisible());
    EXPECT_FALSE(layer->getJackpotBannerLbl()->isVisible());
    EXPECT_EQ(layer->getJackpotParticleCount(), 0u);
}

TEST_F(SicboWheelTest, TheHistoryLeaderboardAndHelpButtonsWorkDuringARoll) {
    ZQSicboWheelGameScene* layer = openWheel("VN");
    // The spin is left unanswered, so the roll is still under way for everything that follows.
    tapNode(layer->getWheelView()->getSpinBtn());
    tapNode(layer->getInfoBtn());
    EXPECT_TRUE(layer->getInfoBtn()->getIsLoading());
    // An error must end the loading state too, or the button could not be used for the second
    // request below.
    answerLast("sicbo_history", json(), {{"message", "err:server_error"}});
    EXPECT_FALSE(layer->getInfoBtn()->getIsLoading());
    EXPECT_EQ(errors.size(), 1u);
    tapNode(layer->getInfoBtn());
    answerLast("sicbo_history", {{"10_values", {{1, 1, 1}, {2, 3, 4}}}, {"total", 2}});
    testsupport::nextFrame();
    // The search starts from the running scene rather than the layer, so it finds the view
    // wherever in the scene it was attached.
    auto* history = testsupport::findFirst<ZQSicboWheelHistoryView>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(history, nullptr);
    tapNode(history->getBackBtn());
    EXPECT_EQ(history->getParent(), nullptr);

    tapNode(layer->getLeaderboardBtn());
    testsupport::nextFrame();
    EXPECT_NE(testsupport::findFirst<ZQMinigameLeaderboardView>(engine::Director::getInstance()->getRunningScene()),
              nullptr);

    ZQMinigame* helped = nullptr;
    // The hook is shared by the whole process and captures a local variable by reference.
    ZQTableLinks::shared().help.forMinigame = [&helped](const engine::Size&, ZQMinigame* minigame) { helped = minigame; };
    layer->helpPressed(nullptr, nullptr);
    // Cleared before the local goes out of scope; a later call through the hook would otherwise
    // write to a dead variable.
    ZQTableLinks::shared().help.forMinigame = nullptr;
    EXPECT_EQ(helped, sicbo("money"));
}

TEST_F(SicboWheelTest, TheWheelScreenFitsTheWideScreen) {
    // The size is changed before the screen is opened, so the layout is computed for it from the
    // start.
    useScreen(engine::Size(2340, 1080));
    ZQSicboWheelGameScene* layer = openWheel("VN");
    // The wheel area fills the space between the columns exactly, with no gap and no overlap.
    EXPECT_FLOAT_EQ(ZQUtils::getMaxX(layer->getLeftColumn()), ZQUtils::getX(layer->getWheelAreaNode()));
    EXPECT_FLOAT_EQ(ZQUtils::getMaxX(layer->getWheelAreaNode()), ZQUtils::getX(layer->getRightColumn()));
    // Half a unit of slack allows for rounding when the layout is scaled.
    EXPECT_LE(ZQUtils::getMaxY(layer->getWheelAreaNode()), ZQUtils::getY(layer->getJackpotPanel()) + 0.5f);
    EXPECT_LE(ZQUtils::getMaxY(layer->getWheelView()), ZQUtils::getHeight(layer->getWheelAreaNode()) + 0.5f);
}
