/*
 * Opens the Sic Bo board as a pushed scene and checks what a player sees while the test plays the
 * server. Tests tap nodes of the board, answer the requests it has recorded, step the clock and
 * read labels, cells and dice back. Stakes and pools reach the screen from those answers and from
 * pushes, through the game model of the currency in play. A request has to be sent before it can
 * be answered, and a timed stage shows only after the clock has been advanced past it. The roll
 * tests therefore count their seconds from the spin's answer.
 */
#include "SicboViewFixture.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "games/sicbo/ZQCurrencySwitchView.h"
#include "games/common/ZQMinigameLeaderboardView.h"
#include "games/sicbo/ZQSicboBetView.h"
#include "games/sicbo/ZQSicboChipHolderBase.h"
#include "games/sicbo/ZQSicboDiceLblView.h"
#include "games/sicbo/ZQSicboDiceTableView.h"
#include "games/sicbo/ZQSicboGame.h"
#include "games/sicbo/ZQSicboGameScene.h"
#include "games/sicbo/ZQSicboHistoryView.h"
#include "games/sicbo/ZQSicboJackpotSpinView.h"
#include "games/sicbo/ZQSicboJackpotTableView.h"
#include "games/sicbo/ZQSicboTableView.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQGameManager.h"
#include "model/ZQGameRegistry.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "screen/ZQScene.h"
#include "table/ZQGamePopoverView.h"
#include "table/ZQRouletteBigChipView.h"
#include "util/ZQUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQChangeMoneyView.h"
#include "widgets/ZQMoneyLabel.h"

#include "support/FrameStepping.h"
#include "support/NodeQueries.h"
#include "support/TouchInjection.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace {

// Signs a player in with fixed balances and chips before each test, so the amounts and texts
// expected below can be literal.
class SicboSceneTest : public SicboViewFixture {
protected:
    void SetUp() override {
        SicboViewFixture::SetUp();
        // The 20000 comes back as "20K" in the jackpot tip, and the chip test taps 5000, so that
        // chip has to stay in the list.
        giveChips({1000, 5000, 10000, 50000}, 20000);
        // The first amount is the "money" balance, shown as 1.000.000; the second is the
        // "test_money" balance, shown as 300.000 after a switch.
        player = signIn(1000000, 300000);
    }

    // The pushed scene is looked up only after a frame, once the director runs it. ASSERT macros
    // need a void function, so a failed cast is recorded with EXPECT and null is still returned.
    // The pointer is borrowed: a test that uses the layer after its scene is popped must hold its
    // own reference.
    ZQSicboGameScene* openBoard() {
        engine::Director::getInstance()->pushScene(ZQSicboGameScene::createScene(sicbo()));
        testsupport::nextFrame();
        auto* layer = dynamic_cast<ZQSicboGameScene*>(ZQScene::getRunningMainLayer());
        EXPECT_NE(layer, nullptr);
        return layer;
    }
    // Goes through a real tap on the cell, so the board's own rules decide whether a bet is sent.
    void tapCell(ZQSicboGameScene* layer, const std::string& code) {
        tapNode(layer->getSicboTableView()->getBetView(code));
    }
    // Answers the spin with the dice and what they paid.
    void answerSpin(const std::vector<int>& dice, int64_t rollWin, int64_t money, const json& extra = json::object()) {
        // A plain roll without a jackpot is the default, with the change equal to the roll win.
        json answer = {{"values", dice}, {"roll_win", rollWin}, {"money", money}, {"change", rollWin},
                       {"will_claim_jackpot", false}, {"total_jackpot_win", 0}};
        // Members of extra overwrite the defaults of the same name, so a jackpot test can pass
        // will_claim_jackpot as true and leave the rest.
        answer.update(extra);
        answerLast("sicbo_spin", answer);
    }
    // Adds up the four requests that a roll under way must hold back. Comparing the sum before and
    // after some taps shows whether one of them got through; pings are not counted here.
    size_t requestsSent() const { return peer.getSentRequests("sicbo_add_bet").size() + sent("sicbo_reuse").size() +
                                         sent("sicbo_double_reuse").size() + sent("sicbo_spin").size(); }

    ZQPlayer* player = nullptr;
};

}  // namespace

TEST_F(SicboSceneTest, EnteringAsksForTheRoundAndTheCloseButtonLeavesOnceDroppingTheStakesInPlay) {
    ZQSicboGameScene* layer = openBoard();
    EXPECT_EQ(lastParams("sicbo_ping"), json({{"currency_type", "money"}}));
    // Answers the ping sent on entry, which brings both the stakes already on the table and the
    // jackpot pools.
    answerLast("sicbo_ping", {{"bet_data", {{"tai", 1000}}}, {"jackpot_data", {{"grand", 5000000}, {"mini", 7000}}}});
    // By 1.1 seconds the amounts stand at their final values, which are written with dots between
    // the thousands.
    testsupport::advance(1.1);
    EXPECT_TRUE(layer->getSicboTableView()->getBetView("tai")->getChipView()->isVisible());
    EXPECT_EQ(layer->getBetMoneyLbl()->getString(), "1.000");
    EXPECT_EQ(layer->getMoneyLbl()->getString(), "1.000.000");
    EXPECT_EQ(layer->getPoolLbl("grand")->getString(), "5.000.000");
    EXPECT_EQ(layer->getPoolLbl("mini")->getString(), "7.000");
    EXPECT_EQ(layer->getJackpotTipLbl()->getString(), "ĐẶT CƯỢC BỘ BA TỪ 20K ĐỂ NHẬN CƠ HỘI TRÚNG HŨ");
    // About 3.1 seconds after entry the tip has gone by itself.
    testsupport::advance(2);
    EXPECT_FALSE(layer->getJackpotTipLbl()->isVisible());

    // Closing pops the scene, which may drop the last reference to the layer; this one keeps it
    // valid for the second close below.
    engine::RefPtr<ZQSicboGameScene> held(layer);
    ZQBtn* close = layer->getCloseBtn();
    tapNode(close);
    // The tap has already closed the board, so another close is refused. Without that, a double
    // tap could pop the scene underneath too, and the scene count at the end would not be 1.
    EXPECT_FALSE(layer->popOwnScene());
    testsupport::nextFrame();
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
    // Exactly one request drops the stakes, although closing was tried twice.
    EXPECT_EQ(sent("sicbo_remove_all_bet").size(), 1u);
    EXPECT_EQ(lastParams("sicbo_remove_all_bet"), json({{"currency_type", "money"}}));
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 1u);
}

TEST_F(SicboSceneTest, EachTapBetsTheSelectedChipAndNothingIsSentWhileARollIsUnderWay) {
    ZQSicboGameScene* layer = openBoard();
    // The chip views are looked up by amount, and at() throws if 5000 is not among the chips.
    tapNode(layer->getChipHolder()->getChipViews().at(5000));
    tapCell(layer, "sum_9");
    tapCell(layer, "sum_9");
    // Each tap sends its own request for one chip, without waiting for the earlier answer: two
    // taps give two requests of 5000, not one of 10000. The total of 10000 below comes from the
    // server's answer.
    ASSERT_EQ(sent("sicbo_add_bet").size(), 2u);
    EXPECT_EQ(lastParams("sicbo_add_bet"), json({{"currency_type", "money"}, {"bet_code", "sum_9"}, {"amount", 5000}}));
    answerLast("sicbo_add_bet", {{"bet_data", {{"sum_9", 10000}}}});
    EXPECT_TRUE(layer->getSicboTableView()->getBetView("sum_9")->getChipView()->isVisible());
    EXPECT_EQ(layer->getSicboGame()->getTotalBet(), 10000);

    tapNode(layer->getSpinBtn());
    EXPECT_EQ(lastParams("sicbo_spin"), json({{"currency_type", "money"}, {"geo_target", "1"}}));
    EXPECT_TRUE(layer->getIsSpinning());
    // Taken after the spin was sent, so the spin itself is in the count and any growth comes from
    // the four taps that follow.
    const size_t before = requestsSent();
    tapCell(layer, "tai");
    tapNode(layer->getReuseBtn());
    tapNode(layer->getDoubleReuseBtn());
    tapNode(layer->getSpinBtn());
    EXPECT_EQ(requestsSent(), before);
    // A press that is turned down must not leave the button loading, as no answer would come to
    // end it.
    EXPECT_FALSE(layer->getReuseBtn()->getIsLoading());

    // The currency waits for the roll too.
    const size_t pings = sent("sicbo_ping").size();
    tapNode(layer->getCurrencySwitchView()->getIcon());
    EXPECT_EQ(sent("sicbo_ping").size(), pings);
    EXPECT_EQ(layer->getCurrencySwitchView()->getCurrencyType(), "money");
    EXPECT_EQ(layer->getSicboGame(), sicbo("money"));

    // A failed spin has to undo the roll: one error is reported, the flag is cleared and the dice
    // are hidden. Otherwise the board would stay locked. The second sicbo_spin counted below is
    // this retry, since the tap during the roll sent none.
    answerLast("sicbo_spin", json(), {{"message", "err:not_enough_money"}});
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_FALSE(layer->getIsSpinning());
    EXPECT_FALSE(layer->getDiceTableView()->isVisible());
    tapNode(layer->getSpinBtn());
    EXPECT_EQ(sent("sicbo_spin").size(), 2u);
}

TEST_F(SicboSceneTest, TheRepeatButtonsLoadUntilTheirAnswerComesEvenAFailedOne) {
    ZQSicboGameScene* layer = openBoard();
    tapNode(layer->getReuseBtn());
    EXPECT_TRUE(layer->getReuseBtn()->getIsLoading());
    // An error ends the loading state just as a good answer does, or the button could not be used
    // again.
    answerLast("sicbo_reuse", json(), {{"message", "err:no_last_bet"}});
    EXPECT_FALSE(layer->getReuseBtn()->getIsLoading());
    tapNode(layer->getDoubleReuseBtn());
    answerLast("sicbo_double_reuse", {{"bet_data", {{"tai", 2000}, {"xiu", 4000}}}});
    EXPECT_FALSE(layer->getDoubleReuseBtn()->getIsLoading());
    // The total is the sum of the answered stakes, 2000 + 4000 = 6000.
    EXPECT_EQ(layer->getSicboGame()->getTotalBet(), 6000);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(SicboSceneTest, ARollShowsTheDiceTheWinningCellsAndTheWinThenClearsTheBoardAfterSixSeconds) {
    ZQSicboGameScene* layer = openBoard();
    // Stakes lie on both xiu and tai, so the later checks can tell a winning cell from one that
    // merely holds a stake.
    answerLast("sicbo_ping", {{"bet_data", {{"xiu", 1000}, {"tai", 1000}}}, {"jackpot_data", {{"grand", 100}}}});
    tapNode(layer->getSpinBtn());
    // The stages run from this answer: dice and win by 3.05 seconds, winning cells and new
    // balances by 4.55, clean-up by 6.05. The extra 0.05 puts each reading just past its step.
    answerSpin({3, 5, 1}, 2600, 1001600, {{"jackpot_data", {{"grand", 900}}}});
    EXPECT_TRUE(layer->getDiceTableView()->isVisible());
    testsupport::advance(3.05);
    EXPECT_EQ(layer->getDiceTableView()->getLeftDiceLbl()->getNumberLbl()->getString(), "3");
    EXPECT_EQ(layer->getDiceTableView()->getMidDiceLbl()->getNumberLbl()->getString(), "5");
    EXPECT_EQ(layer->getDiceTableView()->getRightDiceLbl()->getNumberLbl()->getString(), "1");
    ZQChangeMoneyView* bubble = testsupport::findFirst<ZQChangeMoneyView>(layer);
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->getIsRunning());
    EXPECT_NE(bubble->getAmountLabel()->getString().find("2.600"), std::string::npos);
    // A roll that pays has particles; the jackpot test, with a roll win of 0, expects none at the
    // same moment.
    EXPECT_NE(layer->getParticleHolder(), nullptr);

    testsupport::advance(1.5);
    ZQSicboTableView* board = layer->getSicboTableView();
    // The dice 3, 5 and 1 add up to 9, so xiu and sum_9 light up, together with the pairs 1-3 and
    // 3-5 and the single 5. Cells without a stake light up as well: the dice decide, not the bets.
    for (const char* code : {"xiu", "sum_9", "group1_3", "group3_5", "one_5"}) {
        EXPECT_TRUE(board->getBetView(code)->getIsHighlighted()) << code;
    }
    EXPECT_FALSE(board->getBetView("tai")->getIsHighlighted());
    // The dice table has shrunk to half size by now, and must be back at full scale after the
    // clean-up for the next roll.
    EXPECT_FLOAT_EQ(layer->getDiceTableView()->getScale(), 0.5f);
    EXPECT_EQ(layer->getMoneyLbl()->getString(), "1.001.600");
    EXPECT_EQ(layer->getPoolLbl("grand")->getString(), "900");
    // The board stays locked while the result is on show, although the balance has already been
    // updated.
    EXPECT_TRUE(layer->getIsSpinning());

    testsupport::advance(1.5);
    EXPECT_FALSE(layer->getIsSpinning());
    EXPECT_FALSE(layer->getDiceTableView()->isVisible());
    EXPECT_FLOAT_EQ(layer->getDiceTableView()->getScale(), 1);
    EXPECT_EQ(layer->getParticleHolder(), nullptr);
    for (const auto& cell : board->getBetViews()) {
        EXPECT_FALSE(cell.second->getIsHighlighted()) << cell.first;
        EXPECT_FALSE(cell.second->getChipView()->isVisible()) << cell.first;
    }
    // The model is emptied along with the cells, so a later redraw cannot bring the old stakes
    // back.
    EXPECT_TRUE(layer->getSicboGame()->getBetData().empty());
}

TEST_F(SicboSceneTest, AJackpotRollInvitesSpinsTheReelsAndNamesTheTierBeforeTheCleanUpAtElevenSeconds) {
    ZQSicboGameScene* layer = openBoard();
    tapNode(layer->getSpinBtn());
    const json tiers = {{"1", "mini"}, {"2", "minor"}, {"3", "major"}, {"4", "grand"}, {"5", "mini"}, {"6", "minor"}};
    // The first die is 3 and the tiers map "3" to major, so that is the tier the banner has to
    // name. The roll itself pays 0; the balance grows by the jackpot of 500000.
    answerSpin({3, 3, 3}, 0, 1500000,
               {{"will_claim_jackpot", true}, {"total_jackpot_win", 500000}, {"jackpot", tiers}});
    testsupport::advance(3.05);
    YWLabel* banner = layer->getJackpotBannerLbl();
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->getString(), "Chúc mừng bạn đã được vào vòng quay Hũ Thần Tài");
    EXPECT_EQ(layer->getParticleHolder(), nullptr);
    // At 5.05 seconds the invitation is hidden, and by 8.05 the same label is back with the tier.
    testsupport::advance(2);
    EXPECT_FALSE(banner->isVisible());
    testsupport::advance(3);
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->getString(), "MAJOR JACKPOT!!!");
    // Each reel checked shows the tier mapped to its own number, so reel 4 stands on grand even
    // though major was won.
    EXPECT_EQ(layer->getJackpotTableView()->getReel(3)->shownTier(), "major");
    EXPECT_EQ(layer->getJackpotTableView()->getReel(4)->shownTier(), "grand");
    ZQChangeMoneyView* bubble = testsupport::findFirst<ZQChangeMoneyView>(layer);
    // The bubble shows the jackpot win here, as the roll win is 0.
    EXPECT_NE(bubble->getAmountLabel()->getString().find("500.000"), std::string::npos);
    // A plain roll would be over by 6.05 seconds; a jackpot roll keeps the board locked until its
    // own clean-up, just before 11.05.
    EXPECT_TRUE(layer->getIsSpinning());
    testsupport::advance(3);
    EXPECT_FALSE(layer->getIsSpinning());
    EXPECT_FALSE(banner->isVisible());
}

TEST_F(SicboSceneTest, AJackpotRollWithoutAWonTierKeepsTheInvitationText) {
    ZQSicboGameScene* layer = openBoard();
    tapNode(layer->getSpinBtn());
    // The jackpot round is entered but pays 0 and no tiers are sent, so at 8.05 seconds there is
    // no tier to name and no win to count.
    answerSpin({1, 2, 3}, 0, 1000000, {{"will_claim_jackpot", true}, {"total_jackpot_win", 0}});
    testsupport::advance(8.05);
    EXPECT_TRUE(layer->getJackpotBannerLbl()->isVisible());
    EXPECT_EQ(layer->getJackpotBannerLbl()->getString(), "Chúc mừng bạn đã được vào vòng quay Hũ Thần Tài");
    EXPECT_FALSE(testsupport::findFirst<ZQChangeMoneyView>(layer)->getIsRunning());
}

// Each answer goes to the game it was asked of: a bet answered after a switch lands on the currency
// it was placed in, and the screen shows the currency in play.
TEST_F(SicboSceneTest, ASwitchShowsTheOtherCurrencyAndLateAnswersStayWithTheirOwnGame) {
    ZQSicboGameScene* layer = openBoard();
    answerLast("sicbo_ping", {{"bet_data", {{"tai", 1000}}}});
    tapCell(layer, "xiu");
    // The id is kept so that this bet can be answered after the currency has changed.
    const std::string moneyBet = lastRequestId("sicbo_add_bet");

    tapNode(layer->getCurrencySwitchView()->getIcon());
    // A switch moves the board from one model to the other: the old game loses its delegate, the
    // new one gets it and is pinged, and the stake on tai disappears because it belongs to the
    // other currency.
    EXPECT_EQ(layer->getSicboGame(), sicbo("test_money"));
    EXPECT_EQ(layer->getGame(), sicbo("test_money"));
    EXPECT_EQ(sicbo("test_money")->getDelegate(), layer);
    EXPECT_EQ(sicbo("money")->getDelegate(), nullptr);
    EXPECT_EQ(lastParams("sicbo_ping"), json({{"currency_type", "test_money"}}));
    EXPECT_FALSE(layer->getSicboTableView()->getBetView("tai")->getChipView()->isVisible());

    // The late answer updates the money game to 1000 + 1000 = 2000. That game has no delegate now,
    // and the xiu cell on screen must stay empty.
    answer(moneyBet, {{"bet_data", {{"tai", 1000}, {"xiu", 1000}}}});
    EXPECT_EQ(sicbo("money")->getTotalBet(), 2000);
    EXPECT_EQ(sicbo("test_money")->getTotalBet(), 0);
    EXPECT_FALSE(layer->getSicboTableView()->getBetView("xiu")->getChipView()->isVisible());

    answerLast("sicbo_ping", {{"bet_data", {{"one_6", 300}}}});
    EXPECT_TRUE(layer->getSicboTableView()->getBetView("one_6")->getChipView()->isVisible());
    testsupport::advance(1.1);
    EXPECT_EQ(layer->getMoneyLbl()->getString(), "300.000");

    tapNode(layer->getCurrencySwitchView()->getIcon());
    // Back on money, the stake that arrived while the other currency was showing is drawn from the
    // model, with no new answer needed.
    EXPECT_TRUE(layer->getSicboTableView()->getBetView("xiu")->getChipView()->isVisible());
    EXPECT_FALSE(layer->getSicboTableView()->getBetView("one_6")->getChipView()->isVisible());

    // The scene is popped directly instead of through the close button, and the stakes are still
    // dropped, for the currency in play.
    engine::Director::getInstance()->popScene();
    testsupport::nextFrame();
    EXPECT_EQ(lastParams("sicbo_remove_all_bet"), json({{"currency_type", "money"}}));
}

TEST_F(SicboSceneTest, ASwitchToACurrencyWithoutAGameShowsTheCurrencyStillInPlay) {
    ZQSicboGameScene* layer = openBoard();
    // Fetched before the manager is destroyed; the checks below rely on this game outliving its
    // manager.
    ZQSicboGame* money = sicbo("money");
    // A game manager that has no Sic Bo game for the other currency.
    ZQGameManager::destroyInstance();
    // With the registry emptied, the next manager has no Sic Bo game to offer, which the assertion
    // confirms before the tap.
    ZQGameRegistry::shared().clear();
    ASSERT_EQ(sicbo("test_money"), nullptr);
    const size_t pings = sent("sicbo_ping").size();

    tapNode(layer->getCurrencySwitchView()->getIcon());
    // The switch is turned back as a whole: game, delegate, icon and title stay with money, and no
    // ping is sent.
    EXPECT_EQ(layer->getSicboGame(), money);
    EXPECT_EQ(money->getDelegate(), layer);
    EXPECT_EQ(layer->getCurrencySwitchView()->getCurrencyType(), "money");
    EXPECT_EQ(layer->getCurrencySwitchView()->getIconFile(), "icon/money_icon.png");
    EXPECT_EQ(layer->getCurrencySwitchView()->getTitleLbl()->getString(), "Chơi bằng GEM");
    EXPECT_EQ(sent("sicbo_ping").size(), pings);
}

TEST_F(SicboSceneTest, APushedJackpotChangeCountsThePoolsBetweenRollsOnly) {
    ZQSicboGameScene* layer = openBoard();
    push("sicbo_jackpot_change", {{"currency_type", "money"}, {"jackpot_data", {{"major", 4000}}}});
    testsupport::advance(1.1);
    EXPECT_EQ(layer->getPoolLbl("major")->getString(), "4.000");

    tapNode(layer->getSpinBtn());
    // The answer repeats the 4000 already shown, so only the push that follows could move the
    // label.
    answerSpin({1, 2, 4}, 0, 1000000, {{"jackpot_data", {{"major", 4000}}}});
    push("sicbo_jackpot_change", {{"currency_type", "money"}, {"jackpot_data", {{"major", 9000}}}});
    testsupport::advance(1.1);
    // The pushed 9000 is held back while the dice are rolling. It is not lost: by 4.1 seconds
    // after the answer, the label has caught up.
    EXPECT_EQ(layer->getPoolLbl("major")->getString(), "4.000");
    testsupport::advance(3);
    EXPECT_EQ(layer->getPoolLbl("major")->getString(), "9.000");
}

TEST_F(SicboSceneTest, TheMenuOpensTheHistoryAndTheLeaderboardAndStaysOpen) {
    ZQSicboGameScene* layer = openBoard();
    tapNode(layer->getMenuBtn());
    ZQGamePopoverView* menu = layer->getPopoverView();
    ASSERT_EQ(menu->getParent(), layer);

    // Options are passed to the layer directly, without tapping a row of the menu.
    layer->didPressOption(menu, "result");
    EXPECT_EQ(lastParams("sicbo_history"), json({{"currency_type", "money"}}));
    answerLast("sicbo_history", json(), {{"message", "err:server_error"}});
    EXPECT_EQ(errors.size(), 1u);
    layer->didPressOption(menu, "result");
    answerLast("sicbo_history", {{"10_values", {{1, 2, 3}}}, {"counter", {{"1", 1}}}, {"total", 1}});
    testsupport::nextFrame();
    // One failed request, one answered and one from the panel itself make the three counted below.
    EXPECT_NE(testsupport::findFirst<ZQSicboHistoryView>(engine::Director::getInstance()->getRunningScene()), nullptr);
    // The panel asks again as it comes on screen.
    EXPECT_EQ(sent("sicbo_history").size(), 3u);

    layer->didPressOption(menu, "leaderboard");
    testsupport::nextFrame();
    EXPECT_NE(testsupport::findFirst<ZQMinigameLeaderboardView>(engine::Director::getInstance()->getRunningScene()),
              nullptr);
    // A missing game_code falls back to an empty string, so it fails the comparison instead of
    // throwing.
    EXPECT_EQ(lastParams("minigame_daily_leaderboard").value("game_code", ""), "sicbo");
    layer->didPressOption(menu, "owner");
    EXPECT_EQ(menu->getParent(), layer);
}

TEST_F(SicboSceneTest, GoingToTheBackgroundClosesTheScreen) {
    openBoard();
    // The event is raised through the player manager, and by the next frame the scene under the
    // board is running again.
    ZQPlayerManager::getInstance()->handleEnterBackground();
    testsupport::nextFrame();
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
}

TEST_F(SicboSceneTest, TheBoardFitsTheWideScreen) {
    // The size is set before the board opens, so that the layout is worked out for 2340 by 1080.
    useScreen(engine::Size(2340, 1080));
    ZQSicboGameScene* layer = openBoard();
    for (engine::Node* node : std::vector<engine::Node*>{layer->getSicboTableView(), layer->getSpinBtn(),
                                                         layer->getMoneyPanel(), layer->getJackpotPanel(),
                                                         layer->getChipHolder(), layer->getCloseBtn()}) {
        const engine::Rect box = node->getBoundingBox();
        // The right and top edges get half a unit of slack for rounding; the left and bottom edges
        // get none.
        EXPECT_TRUE(box.getMinX() >= 0 && box.getMaxX() <= 2340.5f && box.getMinY() >= 0 && box.getMaxY() <= 1080.5f)
            << box.getMinX() << "," << box.getMinY() << " " << box.getMaxX() << "," << box.getMaxY();
    }
    // Staying on screen is not enough: the row of chips must also end before the spin button
    // starts.
    EXPECT_LE(ZQUtils::getMaxX(layer->getChipHolder()), ZQUtils::getX(layer->getSpinBtn()));
}
