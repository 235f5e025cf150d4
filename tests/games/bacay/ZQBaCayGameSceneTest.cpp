/*
 * Drives the three-card table scene with server messages and reads the outcome back from what the
 * table shows and which requests it sends. openTable builds a room, makes it the manager's current
 * one and pushes the scene; pushPhase then sends a session for one phase, and the checks look at
 * prompts, buttons, seats and dialogs. Several tests depend on the order of their pushes, because
 * the scene remembers within a round what it has already opened and forgets it at the next start
 * phase. The stateOf helpers work out a button's state from its discs and particles, so a wrong
 * picture fails a test.
 */
#include "games/TableSceneFixture.h"

#include "games/bacay/ZQBaCayCoHitBtn.h"
#include "games/bacay/ZQBaCayGame.h"
#include "games/bacay/ZQBaCayGameScene.h"
#include "games/bacay/ZQBaCayHitEdgeBtn.h"
#include "games/bacay/ZQJackpotView.h"
#include "kit/YWCircleSprite.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "table/ZQCircleParticleRunView.h"
#include "table/ZQChangeBetView.h"
#include "table/ZQHandCardsView.h"
#include "table/ZQPlayerCardsView.h"
#include "table/ZQPlayerView.h"
#include "table/ZQRectParticleRunView.h"
#include "table/ZQReadyBetView.h"
#include "table/ZQTableLinks.h"
#include "table/ZQTimeUntilsStartGameLbl.h"
#include "table/ZQTransDialogView.h"
#include "util/ZQUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQTwoRowBtn.h"

#include "support/NodeQueries.h"
#include "support/TouchInjection.h"

namespace {

// Id of the player openTable names as banker. A test that gives the bank to me replaces "owner_id"
// and "owner" through openTable's extra.
constexpr int32_t kBanker = 20;

// A players_data item with a bet of 100 and a hand of 2 + 3 + 4 = 9 points. The members of extra
// are merged last, so they can replace the cards or the bet as well as add flags.
json hand(int32_t id, const json& extra = json::object()) {
    json item = {{"id", id}, {"cards", {"s 2", "h 3", "c 4"}}, {"bet", 100}};
    // An extra written as {} arrives as a null json, and update throws on anything but an object.
    if (extra.is_object()) item.update(extra);
    return item;
}

// The state a button shows, read back from its looks.
int stateOf(ZQBaCayHitEdgeBtn* button) {
    if (!button->isVisible()) return ZQBaCayHitEdgeBtnStateHidden;
    // The coloured disc shows while no bet is agreed. Opacity 100 marks my own unanswered offer;
    // at any other opacity, running particles tell an offer made to me from a button that is
    // merely open.
    if (button->getColourDisc()->isVisible()) {
        if (button->getColourDisc()->getOpacity() == 100) return ZQBaCayHitEdgeBtnStateMyOfferPending;
        return button->getParticles()->getIsRunning() ? ZQBaCayHitEdgeBtnStateOfferedToMe : ZQBaCayHitEdgeBtnStateOpen;
    }
    // Without the coloured disc the tint of the white one decides: cyan is accepted, yellow is
    // won. Any other tint reads as lost, so a failure reporting "lost" can also mean an unexpected
    // colour.
    const engine::Color3B tint = button->getWhiteDisc()->getColor();
    if (tint == engine::Color3B(0, 253, 255)) return ZQBaCayHitEdgeBtnStateAccepted;
    return tint == engine::Color3B(255, 254, 0) ? ZQBaCayHitEdgeBtnStateWon : ZQBaCayHitEdgeBtnStateLost;
}

// Reads the co-hit button by the same colours. It has no offers to wait for, so a visible coloured
// disc means open without a look at opacity or particles.
int stateOf(ZQBaCayCoHitBtn* button) {
    if (!button->isVisible()) return ZQBaCayCoHitBtnStateHidden;
    if (button->getColourDisc()->isVisible()) return ZQBaCayCoHitBtnStateOpen;
    const engine::Color3B tint = button->getWhiteDisc()->getColor();
    if (tint == engine::Color3B(0, 253, 255)) return ZQBaCayCoHitBtnStatePlaced;
    return tint == engine::Color3B(255, 254, 0) ? ZQBaCayCoHitBtnStateWon : ZQBaCayCoHitBtnStateLost;
}

// One side bet as a session's "pairs" lists it: from made the offer, to received it. A winner of 0
// means that nobody has won it, which is also the value while the round is still running.
json pairOf(int32_t from, int32_t to, int32_t bet, bool accepted, int32_t winner = 0) {
    return {{"from", from}, {"to", to}, {"bet", bet}, {"accepted", accepted}, {"winner_id", winner}};
}

// Opens tables of the manager's "bacay" money game with known limits and phase times. The table
// pointer is borrowed and belongs to the latest openTable call, so a test that pops the scene must
// open a new table before using it again.
class BaCayGameSceneTest : public TableSceneFixture {
protected:
    void SetUp() override {
        TableSceneFixture::SetUp();
        // The unchecked cast holds because registerGamesUnderTest maps this code to
        // ZQBaCayGame::create.
        game = static_cast<ZQBaCayGame*>(manager->getGame("bacay", "money"));
        // These numbers come back in the checks: 100 and 1000 are the amounts of the minimum and
        // maximum side-bet buttons, and the price of 50000 is written as 50K in the bank dialogs.
        game->updateData({{"bet_data", {{{"min_bet", 100}, {"max_bet", 1000}, {"step", 100}, {"owner_sell_price", 50000}}}},
                          {"start_phase_time", 5},
                          {"bet_phase_time", 10},
                          {"misc_phase_time", 10},
                          {"draw_phase_time", 10},
                          {"result_phase_time", 5},
                          {"owner_sell_phase_time", 8},
                          {"owner_buy_phase_time", 8}});
    }

    void TearDown() override {
        // Cleared first, so that no pointer to the scene is left here while the base class takes
        // its part down.
        table = nullptr;
        TableSceneFixture::TearDown();
    }

    // A nine-seat room: me at seat 0, players 8 and 9 at seats 1 and 2, the banker at seat 3.
    ZQBaCayGameScene* openTable(const std::vector<int32_t>& ids = {kMe, 8, 9, kBanker}, const json& extra = {}) {
        room = ZQRoom::create(game);
        // The ids take the room's seats in order, and an id of 0 leaves its seat empty.
        json data = {{"id", kRoomId},      {"requirement", 100}, {"max_number_of_players", 9},
                     {"is_playing", true}, {"players", seats(ids)}, {"number_of_players", ids.size()},
                     {"owner_id", kBanker}, {"owner", {{"id", kBanker}, {"username", "cai"}}}};
        // Merged last, so a test can replace the banker, the requirement or the seat count. The
        // merge is shallow: a new "owner" replaces the whole object. The default extra is a null
        // json, which update would reject.
        if (!extra.is_null()) data.update(extra);
        room->updateWithData(data);
        // Must come before the pushes of a test, since the game ignores session pushes while the
        // manager has no current room.
        manager->setCurrentRoom(room.get());
        engine::Director::getInstance()->pushScene(ZQBaCayGameScene::createScene(game, room.get()));
        // The pushed scene becomes the running one with the next frame; without this step the
        // lookup below would still see the scene before it.
        step();
        table = dynamic_cast<ZQBaCayGameScene*>(tableOf(engine::Director::getInstance()->getRunningScene()));
        return table;
    }

    void pushPhase(const std::string& phase, const json& players, const json& extra = json::object(),
                   const char* kind = "change") {
        // The 8 seconds are a default that extra may replace, as it may add "pairs", "gc" or
        // "results". With the default kind the message is named "bacay_money_change_game_session";
        // extra has to be an object here.
        json data = {{"phase", phase}, {"seconds_until_next_phase", 8}, {"players_data", players}};
        data.update(extra);
        push(std::string("bacay_money_") + kind + "_game_session", data);
    }

    // The items of the four players that openTable seats by default. Mine and player 8's can be
    // varied; 9 and the banker keep the plain hand.
    static json roundPlayers(const json& mine = json::object(), const json& eight = json::object()) {
        return {hand(kMe, mine), hand(8, eight), hand(9), hand(kBanker)};
    }

    // My place is kept apart from getSeats, so both have to be searched. The result is null when
    // no place shows the player, which some tests expect.
    ZQPlayerCardsView* seatShowing(int32_t id) const {
        if (table->getMySeat()->getPlayerId() == id) return table->getMySeat();
        for (ZQPlayerCardsView* seat : table->getSeats()) {
            if (seat->getPlayerId() == id) return seat;
        }
        return nullptr;
    }

    // hitEdgeBtn is the maximum button and topHitEdgeBtn the minimum one. The casts give null if a
    // seat carries no such button.
    static ZQBaCayHitEdgeBtn* maxBtn(ZQPlayerCardsView* seat) { return dynamic_cast<ZQBaCayHitEdgeBtn*>(seat->hitEdgeBtn); }
    static ZQBaCayHitEdgeBtn* minBtn(ZQPlayerCardsView* seat) {
        return dynamic_cast<ZQBaCayHitEdgeBtn*>(seat->topHitEdgeBtn);
    }
    static ZQBaCayCoHitBtn* coHitBtn(ZQPlayerCardsView* seat) { return dynamic_cast<ZQBaCayCoHitBtn*>(seat->coHitBtn); }

    // A hidden label counts as no prompt, whatever text it still holds.
    std::string prompt() const { return table->getPhaseLbl()->isVisible() ? table->getPhaseLbl()->getString() : ""; }

    ZQBaCayGame* game = nullptr;
    ZQBaCayGameScene* table = nullptr;
};

}  // namespace

TEST_F(BaCayGameSceneTest, PlacesRunCounterClockwiseFromMineAndAPlayerWithoutARoundWaits) {
    ASSERT_NE(openTable({8, 0, kMe, 9, kBanker, 0, 0, 0, 0, 31, 32}, {{"max_number_of_players", 11}}), nullptr);
    pushPhase("draw_phase", {hand(8), hand(9), hand(kBanker)});
    // Me at room seat 2: seat 3 on position 7, seat 4 on 6, ..., seat 10 on position 0; the room's seats 0
    // and 1 have no place left.
    EXPECT_EQ(table->getMySeat()->getPlayerId(), kMe);
    // With me at room seat 2 the position is 10 minus the room seat: player 9 at seat 3 stands on
    // 7, the banker at seat 4 on 6, and player 31 at seat 9 on 1.
    EXPECT_EQ(table->getSeats().at(7)->getPlayerId(), 9);
    EXPECT_EQ(table->getSeats().at(6)->getPlayerId(), kBanker);
    EXPECT_EQ(table->getSeats().at(5)->getPlayerId(), 0);
    EXPECT_EQ(table->getSeats().at(1)->getPlayerId(), 31);
    EXPECT_EQ(table->getSeats().at(0)->getPlayerId(), 32);
    EXPECT_EQ(seatShowing(8), nullptr) << "no tenth place";

    // No round record of mine while the room plays: I wait for the next round, and so does my timer.
    EXPECT_TRUE(table->getWaitingLbl()->isVisible());
    EXPECT_TRUE(table->getMySeat()->seatView->getIsStandBy());
    EXPECT_FALSE(table->getGiveChickenBtn()->isVisible());
    // The same phase once more, now with an item of mine: the item ends the waiting, no new round
    // is needed.
    pushPhase("draw_phase", {hand(8), hand(9), hand(kBanker), hand(kMe)});
    EXPECT_FALSE(table->getWaitingLbl()->isVisible());
}

// 3,000,000,000 is above the signed 32-bit limit of 2,147,483,647, and 12,000,000,000 above the
// unsigned one of 4,294,967,295. One narrow integer on the way from the session to a label would
// therefore change the amount shown.
TEST_F(BaCayGameSceneTest, StakesBeyond32BitsReachTheButtonsAndTheChooserWhole) {
    const int64_t minBet = 3000000000LL;
    const int64_t maxBet = 12000000000LL;
    game->updateData({{"bet_data", {{{"min_bet", minBet}, {"max_bet", maxBet}, {"step", 1000000000LL}}}}});
    ASSERT_NE(openTable({kMe, 8, 9, kBanker}, {{"requirement", minBet}}), nullptr);
    // The requirement and min_bet are equal here, so this check holds for whichever of the two the
    // chicken button takes its amount from.
    EXPECT_EQ(table->getGiveChickenBtn()->getSecondRowLabel()->getString(), ZQUtils::formatMoney(minBet));
    EXPECT_EQ(table->getHitEdgeAllMaxBtn()->getSecondRowLabel()->getString(), ZQUtils::formatMoney(maxBet));
    EXPECT_EQ(table->getHitEdgeAllMinBtn()->getSecondRowLabel()->getString(), ZQUtils::formatMoney(minBet));
    ZQPlayerCardsView* eight = seatShowing(8);
    ASSERT_NE(eight, nullptr);
    EXPECT_EQ(minBtn(eight)->getBet(), minBet);
    EXPECT_EQ(maxBtn(eight)->getBet(), maxBet);
    EXPECT_EQ(coHitBtn(eight)->getBet(), minBet);

    // The start phase opens a new round, in which the bet phase may open the chooser. My bet of
    // 5,000,000,000 lies between the two limits and is the amount the chooser has to begin with.
    pushPhase("start_phase", roundPlayers({{"bet", 5000000000LL}}));
    pushPhase("bet_phase", roundPlayers({{"bet", 5000000000LL}}));
    ASSERT_NE(table->getBetChooser(), nullptr);
    EXPECT_EQ(table->getBetChooser()->getBet(), 5000000000LL);
}

TEST_F(BaCayGameSceneTest, AStartBannerSentSecondsPastTheFloatRangeShowsAnInfinity) {
    ASSERT_NE(openTable(), nullptr);
    // 1e39 fits the json's double but not a float, whose largest value is about 3.4e38. The banner
    // has to cope with the infinity and print it as "inf".
    pushPhase("start_phase", roundPlayers(), {{"seconds_until_next_phase", 1e39}});
    settle(0.2);
    EXPECT_EQ(table->getCountdownLbl()->getLabel()->getString(), "VÁN MỚI BẮT ĐẦU SAU inf GIÂY");
}

// Walks through one round and into the next. The pushes build on each other, so moving a block
// changes what the later ones prove.
TEST_F(BaCayGameSceneTest, ARoundPhaseByPhaseAsAPlayer) {
    ASSERT_NE(openTable(), nullptr);
    EXPECT_GE(sentCount("get_jackpot_data"), 1) << "fresh jackpots on entering";
    ASSERT_NE(table->getJackpotView(), nullptr);

    pushPhase("start_phase", roundPlayers());
    EXPECT_TRUE(table->getCountdownLbl()->isVisible());
    EXPECT_EQ(prompt(), "");

    pushPhase("bet_phase", roundPlayers());
    EXPECT_EQ(prompt(), "Nâng cược?");
    ASSERT_NE(table->getBetChooser(), nullptr) << "opened once in the bet phase";
    // Calls the chooser's delegate method by hand. With the chooser gone, the repeated bet phase
    // below can show that the scene remembers having opened it in this round.
    table->didCancel(table->getBetChooser());
    pushPhase("bet_phase", roundPlayers());
    EXPECT_EQ(table->getBetChooser(), nullptr) << "not again in the same round";

    pushPhase("misc_phase", roundPlayers(), {{"gc", 300}});
    EXPECT_EQ(prompt(), "Góp gà, đánh biên?");
    EXPECT_TRUE(table->getGiveChickenBtn()->isVisible());
    EXPECT_TRUE(table->getHitEdgeAllMinBtn()->isVisible());
    EXPECT_TRUE(table->getHitEdgeAllMaxBtn()->isVisible());
    EXPECT_TRUE(table->getChickenPotChip()->isVisible());
    EXPECT_EQ(table->getChickenPotChip()->getBet(), 300);
    testsupport::tapNode(table->getGiveChickenBtn());
    testsupport::tapNode(table->getHitEdgeAllMaxBtn());
    EXPECT_EQ(sentCount("bacay_give_chicken"), 1);
    // An id of 0 addresses the offer to all opponents at once; the 1000 is max_bet.
    EXPECT_EQ(lastParams("bacay_hit_edge"), json({{"to_player_id", 0}, {"amount", 1000}}));

    ZQPlayerCardsView* eight = seatShowing(8);
    ASSERT_NE(eight, nullptr);
    EXPECT_FALSE(eight->seatView->avatarView->getIsEnable()) << "the seat's buttons take its taps";
    testsupport::tapNode(minBtn(eight));
    EXPECT_EQ(lastParams("bacay_hit_edge"), json({{"to_player_id", 8}, {"amount", 100}}));
    testsupport::tapNode(coHitBtn(eight));
    EXPECT_EQ(lastParams("bacay_cohit"), json({{"to_player_id", 8}}));
    EXPECT_FALSE(minBtn(seatShowing(kBanker))->isVisible()) << "no side bets with the banker";

    // Paid in: the chicken button goes; every opponent covered: the "Đánh Biên" buttons go.
    pushPhase("misc_phase", roundPlayers({{"gc", true}}),
              {{"gc", 400}, {"pairs", {pairOf(kMe, 8, 100, false), pairOf(9, kMe, 1000, true)}}});
    EXPECT_FALSE(table->getGiveChickenBtn()->isVisible());
    EXPECT_TRUE(table->getMySeat()->seatView->getChickenIcon()->isVisible());
    // Player 8 is covered by my offer, though it is unanswered, and player 9 by the accepted bet
    // to me. The banker takes no side bets, so nobody is left for an offer to all.
    EXPECT_FALSE(table->getHitEdgeAllMinBtn()->isVisible());

    pushPhase("draw_phase", roundPlayers());
    EXPECT_EQ(prompt(), "Lật bài");
    EXPECT_FALSE(table->getGiveChickenBtn()->isVisible());
    // The seat reports positions in the hand, counted from 0, and the request passes them on
    // unchanged: here the first and the third card.
    table->didUpCards(table->getMySeat(), {0, 2});
    EXPECT_EQ(lastParams("bacay_up_cards"), json({{"up_cards_index", {0, 2}}}));

    push("bacay_money_finish_game_session",
         {{"phase", "result_phase"},
          {"seconds_until_next_phase", 5},
          {"players_data", roundPlayers({{"up", {0, 1, 2}}})},
          {"results", {{{"id", kMe}, {"result", "win"}, {"change", 2000}, {"money", 102000}, {"jackpot", true}}}}});
    // The game clears its results as soon as its delegate has heard of the finish. The scene
    // nevertheless keeps prompt, banner and jackpot node on view until the next start phase.
    EXPECT_EQ(prompt(), "Kết quả");
    EXPECT_TRUE(table->getJackpotBanner()->isVisible());
    EXPECT_TRUE(table->getJackpotNode()->isVisible());

    pushPhase("start_phase", roundPlayers());
    EXPECT_FALSE(table->getJackpotBanner()->isVisible()) << "cleaned up for the next round";
    pushPhase("bet_phase", roundPlayers());
    EXPECT_NE(table->getBetChooser(), nullptr) << "a new round opens the chooser again";
}

TEST_F(BaCayGameSceneTest, SideBetButtonsOfAPlaceFollowThePhaseAndThePairs) {
    struct Case {
        const char* name;
        const char* phase;
        json pairs;
        json eight;      // extra members of player 8's item
        // Null leaves "results" out of the push altogether.
        json results;
        // A pair of exactly the minimum, 100, belongs to the minimum button; any other amount,
        // such as 500, goes to the maximum button. The other button of the two hides meanwhile.
        int minState, maxState, coHitState;
    };
    const int hidden = ZQBaCayHitEdgeBtnStateHidden;
    const Case cases[] = {
        {"misc, no pair", "misc_phase", json::array(), {}, nullptr, 0, 0, ZQBaCayCoHitBtnStateOpen},
        {"misc, my offer at the minimum", "misc_phase", {pairOf(kMe, 8, 100, false)}, {}, nullptr,
         ZQBaCayHitEdgeBtnStateMyOfferPending, hidden, ZQBaCayCoHitBtnStateOpen},
        {"misc, their offer at another amount", "misc_phase", {pairOf(8, kMe, 500, false)}, {{"co", {kMe}}}, nullptr,
         hidden, ZQBaCayHitEdgeBtnStateOfferedToMe, ZQBaCayCoHitBtnStatePlaced},
        {"misc, accepted", "misc_phase", {pairOf(8, kMe, 1000, true)}, {}, nullptr, hidden,
         ZQBaCayHitEdgeBtnStateAccepted, ZQBaCayCoHitBtnStateOpen},
        {"draw, pending offer hides", "draw_phase", {pairOf(kMe, 8, 100, false)}, {}, nullptr, hidden, hidden,
         ZQBaCayCoHitBtnStateHidden},
        {"draw, accepted", "draw_phase", {pairOf(kMe, 8, 100, true)}, {{"co", {kMe}}}, nullptr,
         ZQBaCayHitEdgeBtnStateAccepted, hidden, ZQBaCayCoHitBtnStatePlaced},
        {"result, I won", "result_phase", {pairOf(kMe, 8, 100, true, kMe)}, {{"co", {kMe}}},
         {{{"id", 8}, {"result", "lose"}, {"change", -100}, {"money", 1}}}, ZQBaCayHitEdgeBtnStateWon, hidden,
         ZQBaCayCoHitBtnStateLost},
        {"result, they won", "result_phase", {pairOf(kMe, 8, 100, true, 8)}, {{"co", {kMe}}},
         {{{"id", 8}, {"result", "win"}, {"change", 100}, {"money", 1}}}, ZQBaCayHitEdgeBtnStateLost, hidden,
         ZQBaCayCoHitBtnStateWon},
        {"result, no winner", "result_phase", {pairOf(kMe, 8, 100, true, 0)}, {}, nullptr, hidden, hidden,
         ZQBaCayCoHitBtnStateHidden},
        {"start", "start_phase", {pairOf(kMe, 8, 100, true)}, {{"co", {kMe}}}, nullptr, hidden, hidden,
         ZQBaCayCoHitBtnStateHidden},
    };
    ASSERT_NE(openTable(), nullptr);
    // The rows run on one open table, one after the other, so a row also shows that nothing is
    // left of the looks before it. Reordering them changes which transitions are covered.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json extra = {{"pairs", c.pairs}};
        if (!c.results.is_null()) extra["results"] = c.results;
        pushPhase(c.phase, roundPlayers({}, c.eight), extra);
        ZQPlayerCardsView* eight = seatShowing(8);
        ASSERT_NE(eight, nullptr);
        EXPECT_EQ(stateOf(minBtn(eight)), c.minState);
        EXPECT_EQ(stateOf(maxBtn(eight)), c.maxState);
        EXPECT_EQ(stateOf(coHitBtn(eight)), c.coHitState);
        // The avatar gives up its taps in the misc and draw phases. In the result phase it takes
        // them again, even where the side-bet buttons are still visible with their outcome.
        EXPECT_EQ(eight->seatView->avatarView->getIsEnable(), std::string(c.phase) != "misc_phase" &&
                                                                  std::string(c.phase) != "draw_phase");
    }
}

TEST_F(BaCayGameSceneTest, TheBankSaleDialogStaysUntilAnsweredAndClosingItDeclinesNothing) {
    // The bank is mine here, so both owner members are replaced; the sale is offered to the
    // banker.
    ASSERT_NE(openTable({kMe, 8, 9, kBanker}, {{"owner_id", kMe}, {"owner", {{"id", kMe}, {"username", "me"}}}}),
              nullptr);
    pushPhase("result_phase", roundPlayers());
    pushPhase("owner_sell_phase", roundPlayers({{"can_sell_owner", true}}));
    EXPECT_EQ(prompt(), "Bán cái?");
    ZQTransDialogView* dialog = table->getOwnerDialog();
    ASSERT_NE(dialog, nullptr);
    // Sale and purchase share one dialog class, and the purpose tells the scene which request an
    // answer stands for.
    EXPECT_EQ(dialog->getPurpose(), ZQBaCayGameScene::kSellPurpose);
    // The 50K is owner_sell_price, 50000, from SetUp.
    EXPECT_EQ(dialog->getMessage().asString(), "Bạn có muốn bán cái với giá 50K không?");
    EXPECT_TRUE(dialog->getIsShowing());
    pushPhase("owner_sell_phase", roundPlayers({{"can_sell_owner", true}}));
    pushPhase("owner_sell_phase", roundPlayers({{"can_sell_owner", true}}));
    EXPECT_EQ(table->getOwnerDialog(), dialog) << "later updates of the phase keep it";
    EXPECT_TRUE(dialog->getIsShowing());

    // A tap on cancel is an answer and sends the decline; being closed by the scene is not, as the
    // second half of the test shows.
    testsupport::tapNode(dialog->getCancelBtn());
    EXPECT_EQ(sentCount("bacay_decline_sell_owner"), 1);
    EXPECT_EQ(table->getOwnerDialog(), nullptr);
    pushPhase("owner_sell_phase", roundPlayers({{"can_sell_owner", true}}));
    EXPECT_EQ(table->getOwnerDialog(), nullptr) << "once a round";

    // The next round's sale dialog, left unanswered, is closed by the clean-up without a decline.
    pushPhase("start_phase", roundPlayers());
    pushPhase("owner_sell_phase", roundPlayers({{"can_sell_owner", true}}));
    ASSERT_NE(table->getOwnerDialog(), nullptr);
    // A counted reference keeps the dialog alive after the table has let go of it, so that it can
    // still be asked below whether it is showing.
    engine::RefPtr<ZQTransDialogView> kept(table->getOwnerDialog());
    pushPhase("owner_buy_phase", roundPlayers({{"can_buy_owner", true}}));
    EXPECT_EQ(table->getOwnerDialog(), kept.get()) << "no purchase dialog while the sale dialog is kept";
    // The prompt moves on with the phase even though the dialog of the former phase stays.
    EXPECT_EQ(prompt(), "Mua cái?");
    pushPhase("start_phase", roundPlayers());
    EXPECT_EQ(table->getOwnerDialog(), nullptr);
    EXPECT_FALSE(kept->getIsShowing());
    // This is still the one decline from the tap on cancel in the first round.
    EXPECT_EQ(sentCount("bacay_decline_sell_owner"), 1);
    EXPECT_EQ(sentCount("bacay_sell_owner"), 0);
}

TEST_F(BaCayGameSceneTest, ThePurchaseDialogBuysInItsPhaseOnly) {
    ASSERT_NE(openTable(), nullptr);
    pushPhase("owner_sell_phase", roundPlayers());
    EXPECT_EQ(prompt(), "Chờ bán cái");
    EXPECT_EQ(table->getOwnerDialog(), nullptr);
    pushPhase("owner_buy_phase", roundPlayers({{"can_buy_owner", true}}));
    ZQTransDialogView* dialog = table->getOwnerDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getMessage().asString(), "Bạn có muốn mua cái với giá 50K không?");
    // The same button would sell in a sale dialog; the two counts below make sure that the purpose
    // picked the purchase.
    testsupport::tapNode(dialog->getOkBtn());
    EXPECT_EQ(sentCount("bacay_buy_owner"), 1);
    EXPECT_EQ(sentCount("bacay_sell_owner"), 0);
    EXPECT_EQ(table->getOwnerDialog(), nullptr);
}

TEST_F(BaCayGameSceneTest, TheBankerSeesNoBetChooserNorSideBets) {
    // Player 20 is left out and the bank is mine, so both opponents at the table are ordinary
    // players.
    ASSERT_NE(openTable({kMe, 8, 9}, {{"owner_id", kMe}, {"owner", {{"id", kMe}, {"username", "me"}}}}), nullptr);
    pushPhase("bet_phase", {hand(kMe), hand(8), hand(9)});
    EXPECT_EQ(prompt(), "Người chơi đang nâng cược");
    EXPECT_EQ(table->getBetChooser(), nullptr);
    pushPhase("misc_phase", {hand(kMe), hand(8), hand(9)});
    EXPECT_EQ(prompt(), "Góp gà?");
    EXPECT_TRUE(table->getGiveChickenBtn()->isVisible());
    EXPECT_FALSE(table->getHitEdgeAllMaxBtn()->isVisible());
    // The phase is the misc phase, in which a player would see side-bet buttons here and find the
    // avatars closed to taps. For the banker both are the other way round.
    for (int32_t id : {8, 9}) {
        ZQPlayerCardsView* seat = seatShowing(id);
        ASSERT_NE(seat, nullptr);
        EXPECT_FALSE(minBtn(seat)->isVisible() || maxBtn(seat)->isVisible() || coHitBtn(seat)->isVisible());
        EXPECT_TRUE(seat->seatView->avatarView->getIsEnable());
    }
}

TEST_F(BaCayGameSceneTest, TheTableLeavesOnceItHasNoRoomOrNoSeatAndIgnoresTheTaixiuRoom) {
    ASSERT_NE(openTable(), nullptr);
    // This room has another id, the "taixiu" code and no players. Taken for the table's own room,
    // it would replace the one on screen and leave me without a seat.
    engine::RefPtr<ZQRoom> taixiu(ZQRoom::create(game));
    taixiu->updateWithData({{"id", 99}, {"game_code", "taixiu"}, {"players", json::object()}});
    table->gameManagerRoomStateChange(game, taixiu.get());
    EXPECT_EQ(table->getRoom(), room.get());
    EXPECT_EQ(table->getMySeat()->getPlayerId(), kMe);

    room->updateWithData({{"id", kRoomId}, {"players", seats({0, 8, 9, kBanker})}});
    table->gameManagerRoomStateChange(game, room.get());
    // The pop takes effect with a frame, so the running scene is read after one.
    step();
    EXPECT_EQ(tableOf(engine::Director::getInstance()->getRunningScene()), nullptr) << "popped back to the lobby";
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), lobby);
}

// The server moves the player, as the banker, to the very room on screen: the room is updated in
// place and the table shows its new seats and banker in that frame, as a new table of the room would.
TEST_F(BaCayGameSceneTest, AMoveAsBankerToTheRoomOnScreenRedrawsItsSeatsAndBanker) {
    ASSERT_NE(openTable({kMe, 8, 9, kBanker}, {{"is_playing", false}}), nullptr);
    // If the mark were mine from the start, the check for it after the move would prove nothing.
    ASSERT_FALSE(table->getMySeat()->seatView->getIsOwner());
    const size_t scenes = engine::Director::getInstance()->getSceneCount();
    json move = {{"id", kRoomId},
                 {"game_code", "bacay"},
                 {"currency_type", "money"},
                 {"requirement", 100},
                 {"max_number_of_players", 9},
                 {"is_playing", false},
                 {"players", seats({kMe, 2003, 2004, 2005})},
                 {"owner_id", kMe},
                 {"owner", {{"id", kMe}, {"username", "p7"}}}};
    // "players" is keyed by the seat number as text. Names of their own let the text search at the
    // end find exactly these three; seat 0, mine, is left as it is.
    move["players"]["1"]["username"] = "hoa_le";
    move["players"]["2"]["username"] = "tuan_vo";
    move["players"]["3"]["username"] = "mai_pham";
    push("join_room_as_owner", move);

    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), scenes) << "no second table";
    EXPECT_EQ(table->getRoom(), room.get());
    EXPECT_TRUE(table->getMySeat()->seatView->getIsOwner()) << "the banker's mark is mine";
    for (int32_t id : {8, 9, kBanker}) EXPECT_EQ(seatShowing(id), nullptr) << id;
    for (int32_t id : {2003, 2004, 2005}) {
        ZQPlayerCardsView* seat = seatShowing(id);
        ASSERT_NE(seat, nullptr) << id;
        EXPECT_FALSE(seat->seatView->getIsOwner()) << id;
    }
    for (const char* name : {"hoa_le", "tuan_vo", "mai_pham"}) {
        EXPECT_NE(testsupport::findByText(table, name), nullptr) << name;
    }
}

TEST_F(BaCayGameSceneTest, ASeatOpensTheProfileAndAnEmptySeatTheFriendList) {
    std::vector<std::string> opened;
    ZQTableLinks::shared().seats = {[&](const engine::Size&, ZQPlayer* player) {
                                        opened.push_back("profile " + std::to_string(player->getIdObject()));
                                    },
                                    [&](engine::Node*, const engine::Size&) { opened.push_back("friends"); }};
    ASSERT_NE(openTable({kMe, 8, 9, kBanker}), nullptr);
    pushPhase("start_phase", roundPlayers());
    table->didPressInfo(seatShowing(8));
    // The three others stand on positions 7, 6 and 5, counted from the place next to mine, so
    // position 0 is an empty seat.
    table->didPressInfo(table->getSeats().at(0));
    // The links are shared by the whole program and the lambdas refer to the local list, so they
    // are removed before this test ends.
    ZQTableLinks::shared().seats = {};
    EXPECT_EQ(opened, (std::vector<std::string>{"profile 8", "friends"}));
}

// Nine seats on the design screen and on a wide one: all of them, the three action buttons and the
// badge stay on screen and the seats do not overlap.
TEST_F(BaCayGameSceneTest, NineSeatsFitTheScreen) {
    for (const engine::Size screenSize : {engine::Size(1136, 640), engine::Size(2340, 1080)}) {
        SCOPED_TRACE(std::to_string(screenSize.width));
        useScreen(screenSize.width, screenSize.height);
        ASSERT_NE(openTable({kMe, 8, 9, kBanker, 11, 12, 13, 14, 15}), nullptr);
        pushPhase("misc_phase", {hand(kMe), hand(8), hand(9), hand(kBanker), hand(11), hand(12), hand(13), hand(14),
                                 hand(15)});
        // Half a point of slack at the right and top edges allows for rounding; at the left and
        // bottom edges there is none.
        const engine::Rect screen(0, 0, screenSize.width + 0.5f, screenSize.height + 0.5f);
        const auto onScreen = [&](engine::Node* node) {
            const engine::Rect rect = ZQUtils::getRect(node);
            return rect.getMinX() >= 0 && rect.getMinY() >= 0 && rect.getMaxX() <= screen.getMaxX() &&
                   rect.getMaxY() <= screen.getMaxY();
        };
        std::vector<ZQPlayerCardsView*> seats(table->getSeats().begin(), table->getSeats().end());
        // getSeats does not contain my place, so it is added for the comparison.
        seats.push_back(table->getMySeat());
        for (size_t i = 0; i < seats.size(); ++i) {
            EXPECT_TRUE(onScreen(seats[i])) << i;
            // Starting at i + 1 compares each pair once and no seat with itself: nine seats give
            // 36 pairs.
            for (size_t j = i + 1; j < seats.size(); ++j) {
                EXPECT_FALSE(ZQUtils::getRect(seats[i]).intersectsRect(ZQUtils::getRect(seats[j]))) << i << " " << j;
            }
        }
        // The casts give the list a single element type, as the buttons and the badge are of
        // different classes.
        for (engine::Node* node : {static_cast<engine::Node*>(table->getGiveChickenBtn()),
                                   static_cast<engine::Node*>(table->getHitEdgeAllMaxBtn()),
                                   static_cast<engine::Node*>(table->getHitEdgeAllMinBtn()),
                                   static_cast<engine::Node*>(table->getJackpotView())}) {
            EXPECT_TRUE(onScreen(node)) << node->getName();
            EXPECT_FALSE(ZQUtils::getRect(node).intersectsRect(ZQUtils::getRect(table->getMySeat()))) << node->getName();
        }
        // Popped, with a frame to let it happen, so that the next screen size starts with a table
        // laid out afresh.
        engine::Director::getInstance()->popScene();
        step();
    }
}

TEST_F(BaCayGameSceneTest, TheResultShowsTheChangeTheDoublePayingHandAndTheChickenWin) {
    struct Case {
        const char* code;
        std::vector<std::string> cards;
        bool jackpot, chicken;
        bool highlighted;
        std::string label, message;
    };
    // The highlight goes with a hand that pays double, which depends on the code: 9 points light
    // up in "baicao" but not in "bacay", where 10 points do. A jackpot replaces the message "win",
    // while a chicken win shows on the cards' own label and leaves the message alone.
    const Case cases[] = {
        {"bacay", {"s a", "h 9", "d k"}, false, false, true, "10 điểm", "win"},
        {"bacay", {"s 2", "h 3", "d 4"}, true, true, false, "9 điểm", "JACKPOT!!!"},
        {"baicao", {"s j", "h q", "d k"}, false, false, true, "Ba tây", "win"},
        {"baicao", {"s 4", "h 5", "d k"}, false, true, true, "9 điểm", "win"},
        {"baicao", {"s 10", "h q", "d k"}, false, false, false, "Bù", "win"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.label);
        // "baicao" is a game object of its own, so the limits set in SetUp do not reach it; the
        // checks below read no stakes.
        game = static_cast<ZQBaCayGame*>(manager->getGame(c.code, "money"));
        ASSERT_NE(openTable(), nullptr);
        json players = roundPlayers({{"cards", c.cards}, {"up", {0, 1, 2}}});
        push(std::string(c.code) + "_money_finish_game_session",
             {{"phase", "result_phase"},
              {"seconds_until_next_phase", 5},
              {"players_data", players},
              {"results",
               {{{"id", kMe}, {"result", "win"}, {"change", 1500}, {"money", 101500}, {"jackpot", c.jackpot},
                 {"chicken", c.chicken}}}}});
        ZQPlayerCardsView* mine = table->getMySeat();
        EXPECT_EQ(mine->seatView->getAdditionalTextLbl()->getString(), c.label);
        // A hand that was never highlighted may have no highlight node at all, hence the test for
        // null before asking whether it runs.
        EXPECT_EQ(mine->hand->getHighlight() && mine->hand->getHighlight()->getIsRunning(), c.highlighted);
        // A win carries a plus sign, with a dot between the thousands.
        EXPECT_EQ(mine->seatView->getChangeMoneyLbl()->getString(), "+1.500");
        EXPECT_EQ(mine->seatView->getChangeMoneyMessageLbl()->getString(), c.message);
        EXPECT_EQ(mine->hand->getContentLabel()->isVisible(), c.chicken);
        if (c.chicken) {
            EXPECT_EQ(mine->hand->getContentLabel()->getString(), "THẮNG GÀ");
        }
        engine::Director::getInstance()->popScene();
        step();
    }
}
