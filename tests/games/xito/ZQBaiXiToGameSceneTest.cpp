/*
 * Drives the whole table scene through server pushes and taps, and reads back what the player
 * would see. Each test opens a table, which makes a room, sets it as current and puts the scene on
 * the director's stack, and then pushes game sessions whose phase and turn fields decide which
 * buttons, chooser, badges and labels are shown. Taps are checked by the request they send. A test
 * that opens a second table pops the first scene and steps once before doing so.
 */
#include "games/TableSceneFixture.h"

#include "games/xito/XitoSelectOpenCardView.h"
#include "games/xito/ZQBaiXiToGame.h"
#include "games/xito/ZQBaiXiToGameScene.h"
#include "games/xito/ZQBaiXitoPartialBetView.h"
#include "kit/YWCircleSprite.h"
#include "kit/YWLabel.h"
#include "table/ZQHandCardsView.h"
#include "table/ZQPlayerCardsView.h"
#include "table/ZQPlayerView.h"
#include "table/ZQRectParticleRunView.h"
#include "table/ZQTimeUntilsStartGameLbl.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQModalView.h"

#include "support/NodeQueries.h"
#include "support/TouchInjection.h"

namespace {

json item(int32_t id, int64_t bet = 0) {
    return {{"id", id}, {"cards", {"s a", "h k", "d 10", "c 9", "s 2"}}, {"up", 2}, {"bet", bet}};
}

class BaiXiToGameSceneTest : public TableSceneFixture {
protected:
    // The base has to run first, since it provides the manager the game is taken from. The bet
    // range and phase times are set before a table is opened, so each scene starts from a
    // configured game.
    void SetUp() override {
        TableSceneFixture::SetUp();
        game = static_cast<ZQBaiXiToGame*>(manager->getGame("baixito", "money"));
        game->updateData({{"bet_data", {{{"min_bet", 100}, {"max_bet", 1000}}}},
                          {"start_phase_time", 5},
                          {"select_card_up_time", 8},
                          {"result_phase_time", 5}});
    }

    // The order of ids is the order of places in the room. The room is filled and made current
    // before the scene is created from it, and one step lets the director make the pushed scene
    // the running one. The cast yields null if that scene holds no such table, so callers assert
    // on the result.
    ZQBaiXiToGameScene* openTable(const std::vector<int32_t>& ids = {kMe, 8, 9}, int seats = 5) {
        room = ZQRoom::create(game);
        room->updateWithData({{"id", kRoomId},
                              {"requirement", 100},
                              {"max_number_of_players", seats},
                              {"is_playing", true},
                              {"number_of_players", ids.size()},
                              {"players", TableSceneFixture::seats(ids, std::nullopt)}});
        manager->setCurrentRoom(room.get());
        engine::Director::getInstance()->pushScene(ZQBaiXiToGameScene::createScene(game, room.get()));
        step();
        table = dynamic_cast<ZQBaiXiToGameScene*>(tableOf(engine::Director::getInstance()->getRunningScene()));
        return table;
    }

    // Members in extra are merged last and replace the defaults, so a case can override the phase,
    // the countdown or the players. The kind becomes part of the message name: "finish" gives
    // baixito_money_finish_game_session.
    void pushSession(const std::string& phase, const json& extra = json::object(), const char* kind = "change",
                     const json& players = {item(kMe), item(8), item(9)}) {
        json data = {{"phase", phase}, {"seconds_until_next_phase", 6}, {"players_data", players}};
        if (extra.is_object()) data.update(extra);
        push(std::string("baixito_money_") + kind + "_game_session", data);
    }

    // My turn with the given flags.
    static json myTurn(bool canSkip, int counter, int64_t total = 3000, int64_t big = 1000) {
        return {{"current_player_id_turn", kMe}, {"turn_time", 10}, {"is_can_skip_turn", canSkip},
                {"turn_counter", counter}, {"total_bets", total}, {"big_bets", big}};
    }

    // The buttons are read in the fixed order fold, check, call, raise, so expected lists have to
    // follow it too.
    std::vector<std::string> shownButtons() const {
        std::vector<std::string> shown;
        for (ZQBtn* button : {table->getFoldBtn(), table->getCheckBtn(), table->getCallBtn(), table->getRaiseBtn()}) {
            if (button->isVisible()) shown.push_back(button->getText());
        }
        return shown;
    }

    ZQBaiXiToGame* game = nullptr;
    ZQBaiXiToGameScene* table = nullptr;
};

}  // namespace

TEST_F(BaiXiToGameSceneTest, PlacesRunCounterClockwiseAndSeatsBeyondFiveAreNotShown) {
    ASSERT_NE(openTable({10, 11, 12, kMe, 14}), nullptr);
    // The empty player list leaves me without a record, although the room is marked as playing.
    // That pair of facts is what brings up the waiting label.
    pushSession("betting", json::object(), "change", json::array());
    EXPECT_EQ(table->getMySeat()->getPlayerId(), kMe);
    EXPECT_EQ(table->getSeats().at(3)->getPlayerId(), 14) << "seat 4 on the right";
    EXPECT_EQ(table->getSeats().at(2)->getPlayerId(), 10);
    EXPECT_EQ(table->getSeats().at(1)->getPlayerId(), 11);
    EXPECT_EQ(table->getSeats().at(0)->getPlayerId(), 12) << "seat 2 on the left";
    EXPECT_TRUE(table->getWaitingLbl()->isVisible()) << "no round record of mine while the room plays";
    EXPECT_TRUE(shownButtons().empty());

    engine::Director::getInstance()->popScene();
    step();
    // Player 31 is at index 6 of a room for seven, past the five places the table draws, so no
    // seat view may carry that id.
    ASSERT_NE(openTable({kMe, 8, 9, 0, 0, 0, 31}, 7), nullptr);
    pushSession("betting");
    for (ZQPlayerCardsView* seat : table->getSeats()) EXPECT_NE(seat->getPlayerId(), 31) << "a sixth place";
    EXPECT_FALSE(table->getWaitingLbl()->isVisible());
}

TEST_F(BaiXiToGameSceneTest, TheActionButtonsOfMyTurn) {
    struct Case {
        const char* name;
        const char* phase;
        json turn;
        std::vector<std::string> shown;
    };
    // All cases run on one table in this order, so a push must also take away the buttons of the
    // push before it: the three empty lists come after a case that showed three. When checking is
    // allowed, fold and call stay hidden, and fold returns once there is a bet to call.
    const Case cases[] = {
        {"check allowed, first turn", "betting", myTurn(true, 0), {"NHƯỜNG", "TỐ"}},
        {"a bet to call", "betting", myTurn(false, 2), {"BỎ BÀI", "THEO", "TỐ"}},
        {"another player's turn", "betting", {{"current_player_id_turn", 8}, {"turn_time", 10}}, {}},
        {"choosing the card to open", "select_card_up", myTurn(true, 1), {}},
        {"results", "result_phase", myTurn(true, 1), {}},
    };
    ASSERT_NE(openTable(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pushSession(c.phase, c.turn);
        EXPECT_EQ(shownButtons(), c.shown);
    }
    pushSession("betting", myTurn(false, 2));
    // Check and call share a position, so they must not be shown together; the flag for skipping
    // the turn picks one of them.
    EXPECT_EQ(ZQUtils::getX(table->getCallBtn()), ZQUtils::getX(table->getCheckBtn())) << "one place for both";
    testsupport::tapNode(table->getCallBtn());
    EXPECT_EQ(lastParams("baixito_bet_turn"), json({{"bet_type", "bet_follow"}}));
    EXPECT_TRUE(table->getCallBtn()->getIsLoading());
    answer(lastRequestId("baixito_bet_turn"), json::object(), nullptr);
    EXPECT_FALSE(table->getCallBtn()->getIsLoading());
    // Folding has a request of its own, unlike call and raise, which share baixito_bet_turn and
    // differ by bet_type.
    testsupport::tapNode(table->getFoldBtn());
    EXPECT_EQ(sentCount("baixito_out_turn"), 1);
}

TEST_F(BaiXiToGameSceneTest, TheFiveRaiseAmounts) {
    // All, half and quarter come from the pot, twice and one from the minimum bet. An amount is
    // hidden when my bet plus the amount stays below the highest bet: with 900 against 1000, a
    // quarter of 400 just reaches it and one minimum of 50 does not. Half and quarter must also be
    // at least the minimum, so 300 / 4 = 75 is hidden at a minimum of 100. All is not held to the
    // minimum, as the last case shows.
    struct Case {
        int64_t mine, highest, pot, minimum;
        std::string all, twice, half, quarter, one;
    };
    // In the row with both bets at INT64_MAX, adding even 100 would overflow, yet the options must
    // stay. In the last row twice 6 * 10^18 does not fit in 64 bits and shows as the largest value
    // instead.
    const Case cases[] = {
        {0, 1000, 3000, 100, "3.000", "", "1.500", "", ""},
        {900, 1000, 400, 50, "400", "100", "200", "100", ""},
        {5000, 0, 300, 100, "300", "200", "150", "", "100"},
        {0, 0, 8000000000LL, 100, "8.000.000.000", "200", "4.000.000.000", "2.000.000.000", "100"},
        // Amounts at the money limit: a raise on an own bet at the limit still reaches, a doubled
        // minimum stops at the limit.
        {INT64_MAX, INT64_MAX, 400, 100, "400", "200", "200", "100", "100"},
        {0, 0, 400, 6000000000000000000LL, "400", "9.223.372.036.854.775.807", "", "", "6.000.000.000.000.000.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pot);
        // The minimum comes from the game's bet data and not from the room, whose requirement
        // stays at 100 in each case. It is set before the table is opened.
        game->updateData({{"bet_data", {{{"min_bet", c.minimum}, {"max_bet", 100000}}}}});
        ASSERT_NE(openTable(), nullptr);
        json turn = myTurn(true, 1, c.pot, c.highest);
        pushSession("betting", turn, "change", {item(kMe, c.mine), item(8), item(9)});
        testsupport::tapNode(table->getRaiseBtn());
        ZQBaiXitoPartialBetView* panel = table->getRaisePanel();
        ASSERT_TRUE(panel->isVisible());
        // A hidden button reads as an empty string, so one expected text covers both the amount
        // and whether the option is offered.
        const auto textOf = [&](ZQBaiXitoPartialBetView::Option option) {
            ZQBtn* button = panel->getButton(option);
            return button->isVisible() ? button->getText() : std::string();
        };
        EXPECT_EQ(textOf(ZQBaiXitoPartialBetView::All), c.all);
        EXPECT_EQ(textOf(ZQBaiXitoPartialBetView::Double), c.twice);
        EXPECT_EQ(textOf(ZQBaiXitoPartialBetView::Half), c.half);
        EXPECT_EQ(textOf(ZQBaiXitoPartialBetView::Quarter), c.quarter);
        EXPECT_EQ(textOf(ZQBaiXitoPartialBetView::One), c.one);
        engine::Director::getInstance()->popScene();
        step();
    }
}

// The panel stands over the table's move buttons, which lie above it: on both screens each amount
// takes its own tap.
TEST_F(BaiXiToGameSceneTest, OnBothScreensEveryRaiseAmountTakesItsTap) {
    game->updateData({{"bet_data", {{{"min_bet", 100}, {"max_bet", 100000}}}}});
    // The two sizes differ in shape as well as resolution, about 1.78 to 1 against 2.17 to 1, so
    // the panel and the buttons under it can overlap differently. The size is set before the table
    // is opened, so that the scene is laid out for it.
    for (const engine::Size& frame : {engine::Size(1136, 640), engine::Size(2340, 1080)}) {
        SCOPED_TRACE(std::to_string(frame.width));
        useScreen(frame.width, frame.height);
        ASSERT_NE(openTable(), nullptr);
        // No bet to match and a very large pot make all five amounts valid: a quarter is still
        // 2,000,000,000 against a minimum of 100.
        pushSession("betting", myTurn(true, 1, 8000000000LL, 0), "change", {item(kMe, 0), item(8), item(9)});
        testsupport::tapNode(table->getRaiseBtn());
        ZQBaiXitoPartialBetView* panel = table->getRaisePanel();
        for (int index = 0; index < ZQBaiXitoPartialBetView::kOptionCount; ++index) {
            const auto option = static_cast<ZQBaiXitoPartialBetView::Option>(index);
            ASSERT_TRUE(panel->getButton(option)->isVisible()) << index;
            // The count runs on across options and screens, so each tap is measured against the
            // count just before it. No request is answered here, because an answer would hide the
            // panel and leave the remaining options out of reach.
            const int raisesBefore = sentCount("baixito_bet_turn");
            testsupport::tapNode(panel->getButton(option));
            ASSERT_EQ(sentCount("baixito_bet_turn"), raisesBefore + 1) << ZQBaiXitoPartialBetView::betTypeOf(option);
            EXPECT_EQ(lastParams("baixito_bet_turn"), json({{"bet_type", ZQBaiXitoPartialBetView::betTypeOf(option)}}));
        }
        engine::Director::getInstance()->popScene();
        step();
    }
}

TEST_F(BaiXiToGameSceneTest, TheOpenCardChoiceComesOncePerPhase) {
    ASSERT_NE(openTable(), nullptr);
    pushSession("select_card_up");
    XitoSelectOpenCardView* chooser = table->getOpenCardChooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->getTitleLbl()->getString(), "CHỌN LÁ BÀI MỞ");
    ASSERT_EQ(chooser->getCardBtns().size(), 3u);
    settle(0.15);
    EXPECT_TRUE(chooser->getCountdownLbl()->isVisible());
    // A repeated push in the same phase must keep the chooser already on screen; comparing
    // pointers proves that no new one replaced it.
    pushSession("select_card_up");
    EXPECT_EQ(table->getOpenCardChooser(), chooser) << "the same chooser through the phase";

    testsupport::tapNode(chooser->getCardBtns()[2]);
    EXPECT_EQ(lastParams("baixito_open_card"), json({{"open_card_index", 2}}));
    // The chooser goes as soon as the card is tapped, without waiting for the server's answer.
    EXPECT_EQ(table->getOpenCardChooser(), nullptr);
    pushSession("select_card_up");
    EXPECT_EQ(table->getOpenCardChooser(), nullptr) << "not back in the same phase";
    EXPECT_EQ(sentCount("baixito_open_card"), 1);

    // Leaving the phase is what allows a new choice. Without this push the next select_card_up
    // would count as the same phase, where the choice has already been made.
    pushSession("betting", myTurn(true, 0));
    pushSession("select_card_up");
    EXPECT_NE(table->getOpenCardChooser(), nullptr) << "the next card-choosing phase opens it again";
    pushSession("betting", myTurn(true, 0));
    EXPECT_EQ(table->getOpenCardChooser(), nullptr) << "taken away when the phase ends";
}

TEST_F(BaiXiToGameSceneTest, BadgesTheResultAndTheRoundsEnd) {
    ASSERT_NE(openTable(), nullptr);
    // Player 9 is listed both as skipping and as following, to show which badge wins. With me at
    // index 0, players 8 and 9 are one and two places on, hence seat views 3 and 2.
    pushSession("betting", {{"give_up_ids", {8}}, {"skip_ids", {9}}, {"follow_ids", {9}}, {"total_bets", 1200}});
    ZQPlayerCardsView* eight = table->getSeats().at(3);
    ZQPlayerCardsView* nine = table->getSeats().at(2);
    ASSERT_EQ(eight->getPlayerId(), 8);
    EXPECT_NE(testsupport::findByText(eight->seatView, "BỎ BÀI"), nullptr);
    EXPECT_NE(testsupport::findByText(nine->seatView, "THEO"), nullptr) << "follow before check";
    EXPECT_EQ(testsupport::findByText(nine->seatView, "NHƯỜNG"), nullptr);
    // 153 is 60 percent of the full opacity of 255.
    EXPECT_EQ(eight->seatView->avatarView->getOpacity(), 153) << "the seat fades";
    EXPECT_TRUE(table->getTotalLbl()->isVisible());
    EXPECT_EQ(table->getTotalLbl()->getString(), "TỔNG CƯỢC: 1.200");

    // Held here: the finish removes the panel from the screen, which lets go of it.
    engine::RefPtr<ZQModalView> panel(ZQModalView::create(engine::Director::getInstance()->getVisibleSize()));
    panel->display();
    // Player 8 is still listed as having folded, so the badge has to give way to the result and
    // not to a missing flag. The two card types cover a code that has a label and one that has
    // none and is shown as it came.
    pushSession("result_phase",
                {{"give_up_ids", {8}},
                 {"total_bets", 1200},
                 {"results",
                  {{{"id", 8}, {"result", "lose"}, {"change", -600}, {"money", 1}, {"card_type", "two_pair"}},
                   {{"id", kMe}, {"result", "win"}, {"change", 600}, {"money", 2}, {"card_type", "straight_flush_top"}}}}},
                "finish");
    EXPECT_FALSE(panel->getParent()) << "the finish closes the panels first";
    EXPECT_EQ(testsupport::findByText(eight->seatView, "BỎ BÀI"), nullptr) << "no badge with a result";
    EXPECT_EQ(eight->hand->getContentLabel()->getString(), "THÚ");
    // The highlight is checked on the losing hand, so it does not belong to the winner alone.
    EXPECT_TRUE(eight->hand->getHighlight() && eight->hand->getHighlight()->getIsRunning());
    EXPECT_EQ(table->getMySeat()->hand->getContentLabel()->getString(), "straight_flush_top");
    EXPECT_FALSE(room->getIsPlaying());

    // Calls the callback directly, as a change of the room's state would. The finish has just
    // ended play in the room, and a redraw from that state would wipe the results while they are
    // being read.
    table->gameManagerRoomStateChange(game, room.get());
    EXPECT_TRUE(table->getIsResultPhase()) << "room states do not redraw the results";
    // The start phase ends the results: the labels under the hands go and the countdown returns.
    // The push carries no total_bets, so the total is hidden as well.
    pushSession("start_phase", json::object(), "change");
    EXPECT_FALSE(eight->hand->isVisible() && eight->hand->getContentLabel()->isVisible());
    EXPECT_TRUE(table->getCountdownLbl()->isVisible());
    EXPECT_FALSE(table->getTotalLbl()->isVisible());
}
