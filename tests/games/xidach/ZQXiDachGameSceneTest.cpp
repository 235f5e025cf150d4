/*
 * Opens a Xì Dách table for the signed-in player, feeds it session pushes, taps and elapsed time,
 * and checks which seats, buttons, labels and requests come of it. Each test first calls
 * openTable, which sets the room and the table that pushSession, checkBtnOf and the expectations
 * rely on. From there a push goes through the game model to the scene, and a tap comes back as a
 * recorded request that the test may answer. Time moves only when a test steps or settles, so the
 * seconds given to settle are part of what is being checked.
 */
#include "games/TableSceneFixture.h"

#include "games/xidach/ZQXiDachGame.h"
#include "games/xidach/ZQXiDachGameScene.h"
#include "games/xidach/ZQXiDachPlayer.h"
#include "kit/YWLabel.h"
#include "table/ZQBetSlider.h"
#include "table/ZQChangeBetView.h"
#include "table/ZQHandCardsView.h"
#include "table/ZQPlayerCardsView.h"
#include "table/ZQPlayerView.h"
#include "table/ZQRectParticleRunView.h"
#include "table/ZQTimeUntilsStartGameLbl.h"
#include "util/ZQJson.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQModalView.h"

#include "support/TouchInjection.h"

namespace {

// The default room owner, someone other than the signed-in player. A test that needs the signed-in
// player as banker passes kMe as the owner instead.
constexpr int32_t kBanker = 20;

// Builds one row of players_data. With the defaults it describes a player who holds two cards
// whose faces were not sent, which the scene treats differently from a row with cards: only the
// former can still be checked by the banker.
json hand(int32_t id, const json& cards = json::array(), int number = 2, double turn = 0) {
    return {{"id", id}, {"cards", cards}, {"number_of_cards", number}, {"turn_time", turn}};
}

class XiDachGameSceneTest : public TableSceneFixture {
protected:
    void SetUp() override {
        TableSceneFixture::SetUp();
        game = static_cast<ZQXiDachGame*>(manager->getGame("xidach", "money"));
        // One bet range, 100 to 1000 in steps of 100. The bet tests lean on it: 300 is a valid
        // choice and 1000 is the top stop of the slider.
        game->updateData({{"bet_data", {{{"min_bet", 100}, {"max_bet", 1000}, {"step", 100}}}},
                          {"properties", {"cards", "raise_bet"}}});
    }

    // Puts the given players in a new room in the order of ids, which decides where each one sits
    // around the table. Returns null when the running scene holds no Xì Dách table, so callers
    // assert on the result before using it. Each call pushes another scene; a test that opens a
    // second table pops the first one beforehand.
    ZQXiDachGameScene* openTable(const std::vector<int32_t>& ids, int32_t owner = kBanker, bool playing = true,
                                 int seats = 4) {
        room = ZQRoom::create(game);
        room->updateWithData({{"id", kRoomId},
                              {"requirement", 100},
                              {"max_number_of_players", seats},
                              {"is_playing", playing},
                              {"time_until_start", 9},
                              {"players", TableSceneFixture::seats(ids, 50000)},
                              {"owner_id", owner},
                              {"owner", {{"id", owner}, {"username", "p" + std::to_string(owner)}}}});
        // The room has to be the current one before any session push, since the game drops pushes
        // that arrive without a current room.
        manager->setCurrentRoom(room.get());
        engine::Director::getInstance()->pushScene(ZQXiDachGameScene::createScene(game, room.get()));
        step();
        table = dynamic_cast<ZQXiDachGameScene*>(tableOf(engine::Director::getInstance()->getRunningScene()));
        return table;
    }

    // Joins the game, the currency and the kind into the event name: "start" becomes
    // xidach_money_start_game_session.
    void pushSession(const char* kind, const json& data) { push(std::string("xidach_money_") + kind + "_game_session", data); }

    // Finds the button by the player id in its data, not by place. The result is null for an id
    // that no button carries, and the tests dereference it directly, so ask only for players
    // seated beside the signed-in one.
    ZQBtn* checkBtnOf(int32_t id) const {
        for (ZQBtn* button : table->getCheckBtns()) {
            if (ZQJson::getInt(button->getData(), "player_id") == id) return button;
        }
        return nullptr;
    }

    ZQXiDachGame* game = nullptr;
    ZQXiDachGameScene* table = nullptr;
};

}  // namespace

// Players after me in room order fill the places from the last index down. With {8, 9, kMe, 20}
// the next one, 20, gets place 2, then the order wraps round to 8 at place 1 and 9 at place 0.
TEST_F(XiDachGameSceneTest, PlacesRunCounterClockwiseAndARoomOfMoreSeatsDoesNotRunOutOfThem) {
    ASSERT_NE(openTable({8, 9, kMe, kBanker}), nullptr);
    pushSession("start", {{"players_data", {hand(kMe), hand(8), hand(9), hand(kBanker)}}});
    EXPECT_EQ(table->getMySeat()->getPlayerId(), kMe);
    EXPECT_EQ(table->getSeats().at(2)->getPlayerId(), kBanker) << "seat 3 on the right";
    EXPECT_EQ(table->getSeats().at(1)->getPlayerId(), 8) << "seat 0 on the top";
    EXPECT_EQ(table->getSeats().at(0)->getPlayerId(), 9) << "seat 1 on the left";
    // Check buttons share their index with the seats, so button 1 must carry the id of the player
    // at place 1.
    EXPECT_EQ(ZQJson::getInt(table->getCheckBtns().at(1)->getData(), "player_id"), 8);

    engine::Director::getInstance()->popScene();
    step();
    // Six seats, me first: 8, 9 and 10 take places 2, 1 and 0, which reads {10, 9, 8} from the
    // front. Players 11 and 12 are in the round but have no place to be drawn at.
    ASSERT_NE(openTable({kMe, 8, 9, 10, 11, 12}, kBanker, true, 6), nullptr);
    pushSession("change", {{"players_data", {hand(kMe), hand(8), hand(9), hand(10), hand(11), hand(12)}}});
    std::vector<int32_t> shown;
    for (ZQPlayerCardsView* seat : table->getSeats()) shown.push_back(seat->getPlayerId());
    EXPECT_EQ(shown, (std::vector<int32_t>{10, 9, 8})) << "three places beside mine, nothing read past them";
}

TEST_F(XiDachGameSceneTest, TheBankerChecksHandsOnlyInHisTurn) {
    ASSERT_NE(openTable({kMe, 8, 9, 10}, kMe), nullptr);
    // Being the owner is not enough: while player 8 has the turn, the banker sees neither the
    // stand button nor a check button.
    pushSession("start", {{"players_data", {hand(kMe), hand(8, json::array(), 2, 10), hand(9)}},
                          {"current_player_id_turn", 8},
                          {"turn_time", 10}});
    EXPECT_FALSE(table->getStandBtn()->isVisible());
    for (ZQBtn* button : table->getCheckBtns()) EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(table->getStatusLbl()->getString(), "VÒNG NHÀ CON XÉT BÀI");

    // The turn passes to the banker with three different neighbours: 8 has his cards sent, 9 is in
    // the round with unseen cards, and 10 is missing from players_data. Only 9 can be checked.
    pushSession("change", {{"players_data", {hand(kMe, {"s a", "h 7"}, 2, 15), hand(8, {"d 10", "c 9"}), hand(9)}},
                           {"current_player_id_turn", kMe},
                           {"turn_time", 15}});
    EXPECT_EQ(table->getStatusLbl()->getString(), "VÒNG NHÀ CÁI");
    EXPECT_TRUE(table->getStandBtn()->isVisible());
    EXPECT_TRUE(table->getDrawBtn()->isVisible());
    EXPECT_FALSE(checkBtnOf(8)->isVisible()) << "a hand already shown";
    ASSERT_TRUE(checkBtnOf(9)->isVisible());
    EXPECT_FALSE(checkBtnOf(10)->isVisible()) << "seated but not in the round";
    testsupport::tapNode(checkBtnOf(9));
    EXPECT_EQ(lastParams("xidach_check_cards"), json({{"player_id", 9}}));
    EXPECT_TRUE(checkBtnOf(9)->getIsLoading());
    testsupport::tapNode(checkBtnOf(9));
    EXPECT_EQ(sentCount("xidach_check_cards"), 1) << "one check at a time";
    // An error answer must also end the loading state, or the banker could not try this player
    // again.
    answer(lastRequestId("xidach_check_cards"), nullptr, {{"message", "err:x"}});
    EXPECT_FALSE(checkBtnOf(9)->getIsLoading());
}

TEST_F(XiDachGameSceneTest, DrawAndStandOnMyTurnThenTheResultsForSevenSecondsCleanedOnce) {
    ASSERT_NE(openTable({kMe, 8, kBanker}), nullptr);
    pushSession("start", {{"players_data", {hand(kMe, {"s 10", "h 7"}, 2, 12), hand(8), hand(kBanker)}},
                          {"current_player_id_turn", kMe},
                          {"turn_time", 12}});
    ASSERT_TRUE(table->getDrawBtn()->isVisible());
    EXPECT_FALSE(table->getBetBtn()->isVisible());
    // The points stay hidden although the scene knows both cards, because the player has not
    // turned them up yet. Reporting indexes 0 and 1 as turned up reveals 10 + 7 = 17.
    EXPECT_EQ(table->getMySeat()->seatView->getAdditionalTextLbl()->isVisible(), false) << "cards still face down";
    table->didUpCards(table->getMySeat(), {0, 1});
    EXPECT_EQ(table->getMySeat()->seatView->getAdditionalTextLbl()->getString(), "17 điểm");
    testsupport::tapNode(table->getDrawBtn());
    EXPECT_EQ(sentCount("xidach_draw_card"), 1);
    EXPECT_TRUE(table->getDrawBtn()->getIsLoading());
    answer(lastRequestId("xidach_draw_card"), json::object(), nullptr);
    testsupport::tapNode(table->getStandBtn());
    EXPECT_EQ(sentCount("xidach_end_turn"), 1);

    pushSession("finish",
                {{"players_data", {hand(kMe, {"s 10", "h 7"}), hand(8, {"s a", "d a"}), hand(kBanker)}},
                 {"results",
                  {{{"id", kMe}, {"result", "lose"}, {"change", -500}, {"money", 49500}, {"cards", {"s 10", "h 7"}}},
                   {{"id", 8}, {"result", "win"}, {"change", 500}, {"money", 50500}, {"cards", {"s a", "d a"}}}}}});
    EXPECT_TRUE(table->getStatusLbl()->isVisible());
    EXPECT_EQ(table->getStatusLbl()->getString(), "KẾT QUẢ");
    EXPECT_FALSE(table->getDrawBtn()->isVisible() || table->getStandBtn()->isVisible() || table->getBetBtn()->isVisible());
    ZQPlayerCardsView* eight = table->getSeats().at(2);
    ASSERT_EQ(eight->getPlayerId(), 8);
    EXPECT_EQ(eight->hand->getContentLabel()->getString(), "XÌ BÀNG");
    EXPECT_EQ(eight->seatView->getChangeMoneyLbl()->getString(), "+500");
    EXPECT_EQ(table->getMySeat()->seatView->getChangeMoneyLbl()->getString(), "-500");

    // Redraws at 0, 1 and 2 s while the results are showing. Were each one to restart the wait,
    // the clean-up would come at 9 s; here it must come at 7 s, so the results are still up after
    // 3 s and gone after 4.2 s more.
    for (int i = 0; i < 3; ++i) {
        table->gameManagerDidMarkReady(game, room.get(), true);
        settle(1.0);
    }
    EXPECT_TRUE(table->getIsShowingResults()) << "7 s from the first redraw of the results";
    settle(4.2);
    EXPECT_FALSE(table->getIsShowingResults());
    EXPECT_FALSE(table->isCleanupPending()) << "one clean-up, however many redraws";
    EXPECT_FALSE(table->getStatusLbl()->isVisible());
    EXPECT_TRUE(table->getBetBtn()->isVisible()) << "between rounds a player may raise";
}

// "KẾT QUẢ" stays its 7 s whatever the server pushes meanwhile; the new round is drawn at the clean-up.
TEST_F(XiDachGameSceneTest, AStartOrChangeDuringTheResultsWaitsForTheCleanUp) {
    ASSERT_NE(openTable({kMe, 8, kBanker}), nullptr);
    pushSession("start", {{"players_data", {hand(kMe), hand(8), hand(kBanker)}}});
    pushSession("finish", {{"results", {{{"id", 8}, {"result", "win"}, {"change", 500}, {"money", 1}}}}});
    ASSERT_TRUE(table->getIsShowingResults());
    ZQPlayerCardsView* eight = table->getSeats().at(2);
    ASSERT_EQ(eight->getPlayerId(), 8);
    ASSERT_EQ(eight->seatView->getChangeMoneyLbl()->getString(), "+500");
    room->setIsPlaying(true);
    settle(1.0);
    // This push would normally bring up the draw and stand buttons, as it gives me the turn. It
    // arrives 1 s into the results, and the change push follows at 2 s, so both have to be held
    // back.
    pushSession("start", {{"players_data", {hand(kMe, {"s 2", "h 3"}, 2, 12), hand(8), hand(kBanker)}},
                          {"current_player_id_turn", kMe},
                          {"turn_time", 12}});
    settle(1.0);
    pushSession("change", {{"players_data", {hand(kMe, {"s 2", "h 3"}, 2, 10), hand(8), hand(kBanker)}},
                           {"current_player_id_turn", kMe},
                           {"turn_time", 10}});
    EXPECT_TRUE(table->getIsShowingResults());
    EXPECT_TRUE(table->isCleanupPending());
    EXPECT_EQ(table->getStatusLbl()->getString(), "KẾT QUẢ");
    EXPECT_EQ(eight->seatView->getChangeMoneyLbl()->getString(), "+500") << "the results are not redrawn";
    EXPECT_FALSE(table->getDrawBtn()->isVisible() || table->getStandBtn()->isVisible());

    // With the 2 s already spent this makes 7.2 s, just past the clean-up. No further push is
    // sent, so the hand and the draw button must come from the session the game already holds.
    settle(5.2);
    EXPECT_FALSE(table->getIsShowingResults());
    EXPECT_TRUE(table->getMySeat()->hand->isVisible()) << "the new round is drawn";
    EXPECT_TRUE(table->getDrawBtn()->isVisible());
}

TEST_F(XiDachGameSceneTest, BetweenRoundsThePlayerRaisesHisBet) {
    ASSERT_NE(openTable({kMe, 8, kBanker}, kBanker, false), nullptr);
    EXPECT_TRUE(table->getCountdownLbl()->isVisible());
    ASSERT_TRUE(table->getBetBtn()->isVisible());
    testsupport::tapNode(table->getBetBtn());
    ASSERT_NE(table->getBetChooser(), nullptr);
    EXPECT_FALSE(table->getBetBtn()->isVisible());
    // A player marking himself ready makes the table redraw, which between rounds would show the
    // bet button again.
    table->gameManagerDidMarkReady(game, room.get(), true);
    EXPECT_FALSE(table->getBetBtn()->isVisible()) << "not while the chooser is open";
    // Calls the chooser's callback directly, without moving the slider. The request goes out, the
    // chooser closes and the bet button keeps loading, as no answer is given here.
    table->didChangeBet(table->getBetChooser(), 300);
    EXPECT_EQ(lastParams("update_bet"), json({{"bet", 300}}));
    EXPECT_EQ(table->getBetChooser(), nullptr);
    EXPECT_TRUE(table->getBetBtn()->getIsLoading());
}

TEST_F(XiDachGameSceneTest, ABetBeyond32BitsReachesTheChooserWhole) {
    game->updateData({{"bet_data", {{{"min_bet", 100}, {"max_bet", 9000000000LL}, {"step", 1000000000LL}}}}});
    ASSERT_NE(openTable({kMe, 8, kBanker}, kBanker, false), nullptr);
    // 5000000100 is 100 plus five steps of 1000000000, so it lies exactly on a stop. Cut to 32
    // bits it would turn into 705032804.
    room->setBetForPlayer(kMe, 5000000100LL);
    testsupport::tapNode(table->getBetBtn());
    ASSERT_NE(table->getBetChooser(), nullptr);
    EXPECT_EQ(table->getBetChooser()->getBet(), 5000000100LL);
}

TEST_F(XiDachGameSceneTest, ABalanceAtTheMoneyLimitStillReachesTheHighestBet) {
    ASSERT_NE(openTable({kMe, 8, kBanker}, kBanker, false), nullptr);
    // Adding the 50000 on the table to this balance goes past the 64-bit limit. A sum that wrapped
    // to a negative number would leave no bet affordable.
    ZQPlayerManager::getInstance()->getPlayer(kMe)->setMoney(INT64_MAX, "money");
    room->setMoneyOnTableForPlayer(kMe, 50000);
    testsupport::tapNode(table->getBetBtn());
    ASSERT_NE(table->getBetChooser(), nullptr);
    ZQBetSlider* slider = table->getBetChooser()->getSlider();
    YWNode* knob = slider->getKnob();
    const engine::Vec2 middle(knob->getContentSize().width / 2, knob->getContentSize().height / 2);
    // Both ends of the drag are in world coordinates: the start is the middle of the knob in its
    // own space, the end is a stop position in the slider's space. The first stop is the highest
    // bet.
    const engine::Vec2 start = knob->convertToWorldSpace(middle);
    const engine::Vec2 top =
        slider->convertToWorldSpace(engine::Vec2(knob->getPositionX() + middle.x, slider->getStopPositions().front()));
    testsupport::drag(start, top);
    EXPECT_EQ(slider->getBet(), 1000) << "the balance and the money on the table cover every bet";
}

TEST_F(XiDachGameSceneTest, SpecialHandsCarryTheirBadge) {
    struct Case {
        std::vector<std::string> cards;
        std::string badge;
    };
    // The five low cards add up to 14 and earn a badge for their number, while 10 + 7 = 17 and 10
    // + 7 + 9 = 26 are plain hands without one.
    const Case cases[] = {
        {{"s a", "h a"}, "XÌ BÀNG"},
        {{"s a", "h k"}, "XÌ LÁT"},
        {{"s 2", "h 3", "d 4", "c 2", "s 3"}, "NGŨ LINH"},
        {{"s 10", "h 7"}, ""},
        {{"s 10", "h 7", "d 9"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cards.front() + " " + c.badge);
        ASSERT_NE(openTable({kMe, 8, kBanker}), nullptr);
        pushSession("start", {{"players_data",
                               {hand(kMe), hand(8, c.cards, static_cast<int>(c.cards.size())), hand(kBanker)}}});
        ZQPlayerCardsView* eight = table->getSeats().at(2);
        ZQHandCardsView* cards = eight->hand;
        EXPECT_EQ(cards->getContentLabel()->isVisible(), !c.badge.empty()) << cards->getContentLabel()->getString();
        if (!c.badge.empty()) {
            EXPECT_EQ(cards->getContentLabel()->getString(), c.badge);
        }
        // A plain hand may have no highlight at all or one that is not running; both count as not
        // highlighted.
        EXPECT_EQ(cards->getHighlight() && cards->getHighlight()->getIsRunning(), !c.badge.empty());
        // Each case opens its own table, so this one is popped and a frame run before the next is
        // pushed.
        engine::Director::getInstance()->popScene();
        step();
    }
}
