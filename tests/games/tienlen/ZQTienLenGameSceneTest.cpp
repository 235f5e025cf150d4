/*
 * Plays rounds of tienlen on a real table scene and checks what the seats, buttons, pile and
 * result displays show. openTable seats the players and pushes the scene; after that a test pushes
 * "start", "change" and "finish" sessions through the game, as the server would, or calls the
 * scene's listener methods directly. Taps go the other way and are checked by the requests they
 * send. Animations and the clean-up after a result run on time, so the tests let a set span pass
 * with settle, and its length decides which state they see. openTable must come first, because the
 * helpers use the game and the table it stores.
 */
#include "games/TableSceneFixture.h"

#include "cards/ZQCard.h"
#include "games/tienlen/ZQTienLenGame.h"
#include "games/tienlen/ZQTienLenGameScene.h"
#include "games/tienlen/ZQTienLenPlayer.h"
#include "kit/YWCircleSprite.h"
#include "kit/YWLabel.h"
#include "table/ZQCardSprite.h"
#include "table/ZQHandCardsView.h"
#include "table/ZQPlayerCardsView.h"
#include "table/ZQPlayerView.h"
#include "table/ZQRectParticleRunView.h"
#include "table/ZQTableLinks.h"
#include "table/ZQTimeUntilsStartGameLbl.h"
#include "table/ZQTurnTimeDisplayView.h"
#include "util/ZQUtils.h"
#include "widgets/ZQBtn.h"

#include "support/NodeQueries.h"
#include "support/TouchInjection.h"

#include <algorithm>
#include <map>
#include <string>

namespace {

// The other players. With the default seating kMe sits at the bottom, kA on the right, kB at the
// top and kC on the left, which is how the tests below name places by player.
constexpr int32_t kA = 8;
constexpr int32_t kB = 9;
constexpr int32_t kC = 10;

// A list of moves, each a list of card strings (braces alone would make a pair of strings an object).
json moves(std::initializer_list<std::vector<std::string>> list) {
    json all = json::array();
    for (const std::vector<std::string>& move : list) all.push_back(move);
    return all;
}

// The shape of "players_data": ids({kA, kB}) gives [{"id": 8}, {"id": 9}].
json ids(std::initializer_list<int32_t> list) {
    json items = json::array();
    for (int32_t id : list) items.push_back({{"id", id}});
    return items;
}

// Keeps the order of the cards, so a comparison checks their places as well as which cards they
// are.
std::vector<std::string> cardStrings(const engine::Vector<ZQCard*>& cards) {
    std::vector<std::string> strings;
    for (ZQCard* card : cards) strings.push_back(card->getCardString());
    return strings;
}

// Holds the game and the scene of the table opened last; both are null until openTable has run.
class TienLenGameSceneTest : public TableSceneFixture {
protected:
    // Seats the players in list order, with 0 for an empty seat, and makes the room as large as
    // the list. The result is null if the pushed scene is not a tienlen table, so the callers
    // assert it before they go on.
    ZQTienLenGameScene* openTable(const std::vector<int32_t>& seated = {kMe, kA, kB, kC},
                                  const std::string& code = "tienlen", const json& roomData = json::object()) {
        game = dynamic_cast<ZQTienLenGame*>(manager->getGame(code, "money"));
        game->setSecondsForEachTurn(20);
        json data = {{"players", seats(seated)}, {"max_number_of_players", static_cast<int>(seated.size())}};
        // Merged last, so a member of roomData replaces the default of the same name.
        data.update(roomData);
        openCardRoom(game, data);
        table = dynamic_cast<ZQTienLenGameScene*>(pushTable(ZQTienLenGameScene::createScene(game, room.get())));
        return table;
    }

    // A round of the four players with the signed-in player's hand, `turn` holding the turn.
    void startRound(const json& hand, int32_t turn, const json& extra = json::object()) {
        // The minimum of a round in play. `extra` is merged over it and can add members or replace
        // these.
        json session = {{"players_data", ids({kMe, kA, kB, kC})},
                        {"cards", hand},
                        {"current_player_id_turn", turn},
                        {"turn_time", 20}};
        session.update(extra);
        pushSession(game, "start", session);
    }
    // A change may leave members out. Without "cards" the hand stays as it was, which the tests of
    // a new round within the result rely on.
    void change(const json& session) { pushSession(game, "change", session); }

    // Finds a place by its player, since the place depends on the order of seats. Gives null when
    // none of the four places shows the id.
    ZQPlayerCardsView* seatShowing(int32_t playerId) const {
        for (ZQPlayerCardsView* seat : {table->getCurrentPlayerCardsView(), table->getRightPlayerCardsView(),
                                        table->getTopPlayerCardsView(), table->getLeftPlayerCardsView()}) {
            if (seat->getPlayerId() == playerId) return seat;
        }
        return nullptr;
    }
    // A node that does not exist counts as not shown, so a test can ask before the scene has made
    // it.
    static bool shown(engine::Node* node) { return node && node->isVisible(); }

    ZQTienLenGame* game = nullptr;
    ZQTienLenGameScene* table = nullptr;
};

// Pairs of 3, 4, 5 and 6, one rank after the other, and a loose 9: the hand that may cut out of
// turn.
const json kFourPairs = {"s 3", "h 3", "s 4", "h 4", "s 5", "h 5", "s 6", "h 6", "c 9"};
// No two cards share a rank, so this hand gives no right to move out of turn.
const json kPlainHand = {"s 3", "h 7", "d 9", "c j", "s k"};

}  // namespace

TEST_F(TienLenGameSceneTest, TheSignedInPlayerSitsAtTheBottomAndTheNextSeatsGoRoundToTheRight) {
    struct Case {
        std::vector<int32_t> seated;
        std::array<int32_t, 4> bottomRightTopLeft;
    };
    // The order starts at the signed-in player and wraps round. In {kA, kB, kMe, kC} he is third,
    // so kC comes on the right, then kA at the top and kB on the left. An empty seat keeps its
    // place: in the last case the right one shows 0.
    const Case cases[] = {
        {{kA, kB, kMe, kC}, {kMe, kC, kA, kB}},
        {{kMe, kA, kB, kC}, {kMe, kA, kB, kC}},
        {{kA, kMe, 0, kC}, {kMe, 0, kC, kA}},
    };
    for (const Case& c : cases) {
        ASSERT_NE(openTable(c.seated), nullptr);
        EXPECT_EQ(table->getCurrentPlayerCardsView()->getPlayerId(), c.bottomRightTopLeft[0]);
        EXPECT_EQ(table->getRightPlayerCardsView()->getPlayerId(), c.bottomRightTopLeft[1]);
        EXPECT_EQ(table->getTopPlayerCardsView()->getPlayerId(), c.bottomRightTopLeft[2]);
        EXPECT_EQ(table->getLeftPlayerCardsView()->getPlayerId(), c.bottomRightTopLeft[3]);
        EXPECT_TRUE(table->getTopPlayerCardsView()->isVisible());
        // The next case opens its own table. The step lets the director carry out the pop before
        // that.
        engine::Director::getInstance()->popScene();
        step();
    }
}

TEST_F(TienLenGameSceneTest, TheTwoPlayerFormShowsTheOpponentOnTheRight) {
    // Both orders are tried, so the opponent must land on the right whether he sits before or
    // after the signed-in player.
    for (const std::vector<int32_t>& seated : {std::vector<int32_t>{kMe, kA}, std::vector<int32_t>{kA, kMe}}) {
        ASSERT_NE(openTable(seated, "tienlen_solo"), nullptr);
        EXPECT_FALSE(table->getTopPlayerCardsView()->isVisible());
        EXPECT_FALSE(table->getLeftPlayerCardsView()->isVisible());
        EXPECT_EQ(table->getRightPlayerCardsView()->getPlayerId(), kA);
        EXPECT_EQ(table->getCurrentPlayerCardsView()->getPlayerId(), kMe);
        // Pushed directly because startRound names four players and this table has two.
        pushSession(game, "start", {{"players_data", ids({kMe, kA})}, {"cards", kPlainHand},
                                    {"current_player_id_turn", kMe}, {"turn_time", 20}});
        EXPECT_TRUE(shown(table->getPlayBtn()));
        EXPECT_EQ(table->getCurrentPlayerCardsView()->hand->getCards().size(), 5u);
        engine::Director::getInstance()->popScene();
        step();
    }
}

TEST_F(TienLenGameSceneTest, MoveButtonsFollowTheTurnTheHandAndTheSelection) {
    ASSERT_NE(openTable(), nullptr);
    EXPECT_FALSE(shown(table->getPlayBtn())) << "no round yet";
    startRound(kPlainHand, kMe);
    EXPECT_TRUE(shown(table->getPlayBtn()));
    EXPECT_TRUE(shown(table->getSkipBtn()));
    EXPECT_FALSE(shown(table->getRemoveSelectionBtn()));
    EXPECT_TRUE(table->getCurrentPlayerCardsView()->seatView->turnTimeView->getIsRunning());

    // The turn passes to kA while the hand stays the plain one, so the move buttons go and the
    // clock runs on the other seat.
    change({{"current_player_id_turn", kA}, {"turn_time", 20}});
    EXPECT_FALSE(shown(table->getPlayBtn())) << "out of turn without four pairs in a row";
    EXPECT_TRUE(seatShowing(kA)->seatView->turnTimeView->getIsRunning());

    // A selection while the buttons are hidden shows "Bỏ Chọn" alone; its tap clears it.
    ZQHandCardsView* hand = table->getCurrentPlayerCardsView()->hand;
    testsupport::tapNode(hand->getCardSprites().at(0));
    settle(0.2);
    EXPECT_TRUE(shown(table->getRemoveSelectionBtn()));
    EXPECT_FALSE(shown(table->getPlayBtn()));
    // The choice is kept in the player's record as well as in the raised card, and the tap on the
    // clearing button has to empty the record too.
    EXPECT_EQ(game->getCurrentPlayerRecord()->getSelectedCards()->size(), 1u);
    testsupport::tapNode(table->getRemoveSelectionBtn());
    EXPECT_FALSE(shown(table->getRemoveSelectionBtn()));
    EXPECT_TRUE(game->getCurrentPlayerRecord()->getSelectedCards()->empty());

    // Four pairs in a row may cut out of turn.
    change({{"current_player_id_turn", kB}, {"turn_time", 20}, {"cards", kFourPairs}});
    // It is kB's turn; the new hand alone brings both buttons back.
    EXPECT_TRUE(shown(table->getPlayBtn()));
    EXPECT_TRUE(shown(table->getSkipBtn()));
}

TEST_F(TienLenGameSceneTest, PlayAndSkipSendTheMoveAndWaitForTheAnswer) {
    ASSERT_NE(openTable(), nullptr);
    startRound(kPlainHand, kMe);
    ZQHandCardsView* hand = table->getCurrentPlayerCardsView()->hand;
    // The second sprite is the second card of kPlainHand, "h 7", and the request must carry just
    // that card.
    testsupport::tapNode(hand->getCardSprites().at(1));
    settle(0.2);
    testsupport::tapNode(table->getPlayBtn());
    EXPECT_EQ(lastParams("tienlen_play_cards"), json({{"cards", {"h 7"}}}));
    // The button stays in its loading state until the answer comes, and a refusal has to end that
    // state too, or the player could not try again.
    EXPECT_TRUE(table->getPlayBtn()->getIsLoading());
    answer(lastRequestId("tienlen_play_cards"), nullptr, {{"message", "err:invalid_cards"}});
    EXPECT_FALSE(table->getPlayBtn()->getIsLoading());
    // rfind with position 0 matches only at the start of the line, so this looks for a journal
    // entry that begins with "displayError", whatever text follows.
    EXPECT_TRUE(std::any_of(journal.begin(), journal.end(),
                            [](const std::string& line) { return line.rfind("displayError", 0) == 0; }));

    testsupport::tapNode(table->getSkipBtn());
    ASSERT_EQ(sentCount("tienlen_skip_turn"), 1);
    EXPECT_TRUE(table->getSkipBtn()->getIsLoading());
    answer(lastRequestId("tienlen_skip_turn"), json::object());
    EXPECT_FALSE(table->getSkipBtn()->getIsLoading());
}

TEST_F(TienLenGameSceneTest, ASeatedPlayerOutsideTheRoundWaitsForTheNextOne) {
    ASSERT_NE(openTable(), nullptr);
    // The round names the three others and brings no cards, so the signed-in player has a seat but
    // no part in it.
    pushSession(game, "start", {{"players_data", ids({kA, kB, kC})}, {"current_player_id_turn", kA},
                                {"turn_time", 20}});
    EXPECT_TRUE(shown(table->getWaitingLbl()));
    EXPECT_FALSE(shown(table->getPlayBtn()));
    EXPECT_FALSE(shown(table->getTimeUntilsStartGameLbl()));

    // The room is brought up to date before the scene is told, because the scene draws from the
    // room it is handed. With play ended, the countdown to the next round may show.
    room->setIsPlaying(false);
    room->updateWithData({{"time_until_start", 7}});
    manager->setCurrentRoom(room.get());
    table->gameManagerRoomStateChange(game, room.get());
    EXPECT_TRUE(shown(table->getTimeUntilsStartGameLbl()));
}

TEST_F(TienLenGameSceneTest, TheStartBannerWritesSecondsPastEveryIntegerRangeInAllTheirDigits) {
    ASSERT_NE(openTable(), nullptr);
    // Both values are far beyond the 64-bit range, which ends near 9.2e18. The digits are the
    // exact value of a double close to 1e30, so std::stod loses nothing and the banner can be
    // compared digit by digit. 1e30 written with plain zeros would not come back the same.
    for (const char* digits : {"1000000015047466219876688855040", "-1000000015047466219876688855040"}) {
        room->setIsPlaying(false);
        room->updateWithData({{"time_until_start", std::stod(digits)}});
        manager->setCurrentRoom(room.get());
        table->gameManagerRoomStateChange(game, room.get());
        settle(0.2);
        EXPECT_EQ(table->getTimeUntilsStartGameLbl()->getLabel()->getString(),
                  std::string("VÁN MỚI BẮT ĐẦU SAU ") + digits + " GIÂY");
    }
}

TEST_F(TienLenGameSceneTest, AnotherSeatsMoveFliesInAsABlockAndAnOwnMoveCardByCard) {
    ASSERT_NE(openTable(), nullptr);
    // Six cards, two of which ("c j" and "h 2") are played later in the test; the four left over
    // are counted at the end.
    startRound({"s 3", "h 7", "d 9", "c j", "s k", "h 2"}, kC);
    ZQHandCardsView* pile = table->getCardsOnTableView();

    // The left seat (the player after next after the right one) plays a pair.
    change({{"current_player_id_turn", kMe}, {"turn_time", 20}, {"owner_id_of_cards_on_table", kC},
            {"all_moves_of_current_turn", moves({{"s 8", "h 8"}})}});
    std::vector<ZQHandCardsView*> copies = testsupport::findAll<ZQHandCardsView>(table->getTableNode());
    ASSERT_EQ(copies.size(), 5u) << "pile, previous play, their two copies and the moving block";
    // The moving block is the last one found. No time has passed since the change, so it still
    // lies over the seat it starts from, at its starting scale.
    ZQHandCardsView* block = copies.back();
    EXPECT_FLOAT_EQ(block->getScale(), 1.75f);
    EXPECT_FLOAT_EQ(ZQUtils::getXCenter(block), ZQUtils::getXCenter(table->getLeftPlayerCardsView()));
    // The real pile stays hidden during the flight, or the cards would show on the table before
    // they arrive.
    EXPECT_FALSE(pile->isVisible());
    settle(ZQTienLenGameScene::kMoveSeconds + 0.05);
    // Just past the flight time the two copies and the block are gone, and what remains is the
    // pile and the previous play.
    EXPECT_EQ(testsupport::findAll<ZQHandCardsView>(table->getTableNode()).size(), 2u);
    EXPECT_TRUE(pile->isVisible());
    EXPECT_EQ(cardStrings(pile->getCards()), (std::vector<std::string>{"s 8", "h 8"}));
    // The turn's first move has none before it, so nothing moves over to the previous play.
    EXPECT_TRUE(table->getPreviousCardsOnTableView()->getCards().empty());

    // The same cards again: nothing moves.
    change({{"current_player_id_turn", kMe}, {"turn_time", 18}, {"owner_id_of_cards_on_table", kC},
            {"all_moves_of_current_turn", moves({{"s 8", "h 8"}})}});
    EXPECT_EQ(testsupport::findAll<ZQHandCardsView>(table->getTableNode()).size(), 2u);

    // The signed-in player's pair flies card by card from the own hand, each card noted in the crash log.
    change({{"current_player_id_turn", kA}, {"turn_time", 20}, {"owner_id_of_cards_on_table", kMe},
            {"cards", {"s 3", "h 7", "d 9", "s k"}},
            {"all_moves_of_current_turn", moves({{"s 8", "h 8"}, {"c j", "h 2"}})}});
    // Four card views with 11 places each make 44 sprites, and the two cards in flight make 46.
    EXPECT_EQ(testsupport::findAll<ZQCardSprite>(table->getTableNode()).size(), 4u * 11 + 2)
        << "two flying cards beside the pile, the previous play and their copies, 11 places each";
    EXPECT_TRUE(crashLogHolds("move cards c j from bot to table"));
    EXPECT_TRUE(crashLogHolds("move cards h 2 from bot to table"));
    settle(ZQTienLenGameScene::kMoveSeconds + 0.05);
    // The flying cards and the copies are gone: two views of 11 places are left.
    EXPECT_EQ(testsupport::findAll<ZQCardSprite>(table->getTableNode()).size(), 22u);
    // The pair that lay on the pile has moved to the previous play, as the own pair took its
    // place.
    EXPECT_EQ(cardStrings(table->getPreviousCardsOnTableView()->getCards()), (std::vector<std::string>{"s 8", "h 8"}));
    EXPECT_EQ(table->getCurrentPlayerCardsView()->hand->getCards().size(), 4u);

    // A new turn: both fade out and the table is empty.
    change({{"current_player_id_turn", kA}, {"turn_time", 20}, {"all_moves_of_current_turn", json::array()}});
    // An empty list of moves marks the new turn. The wait covers the fade, after which both views
    // must still exist but hold no cards.
    settle(ZQTienLenGameScene::kMoveSeconds + 0.05);
    EXPECT_TRUE(pile->getCards().empty());
    EXPECT_TRUE(table->getPreviousCardsOnTableView()->getCards().empty());
    EXPECT_EQ(testsupport::findAll<ZQHandCardsView>(table->getTableNode()).size(), 2u);
}

TEST_F(TienLenGameSceneTest, ACutShowsItsBannerAndHighlightsThePileUntilAMoveThatIsNoCut) {
    for (const char* file : {"particle/winner_star_card1.plist", "particle/winner_star_card2.plist",
                             "particle/winner_star_card3.plist", "particle/winner_star_card4.plist",
                             "particle/winner_star_self.plist"}) {
        // The definitions have to be in place before the cut, which builds its particles from
        // them. Five files are installed and five particles are expected below.
        installParticleDefinition(file);
    }
    ASSERT_NE(openTable(), nullptr);
    startRound(kPlainHand, kA);
    // A lone "h 2" opens the turn. There is nothing under it to cut, so no banner appears.
    change({{"current_player_id_turn", kB}, {"turn_time", 20}, {"owner_id_of_cards_on_table", kA},
            {"all_moves_of_current_turn", moves({{"h 2"}})}});
    settle(0.4);
    EXPECT_FALSE(shown(table->getSlashLbl()));
    // Four fives on the two of hearts are a cut, and the banner names the card that was cut. The
    // banner and its particles show at once, but the highlight waits until the cards have landed,
    // hence the check before and after the 0.4 seconds.
    change({{"current_player_id_turn", kC}, {"turn_time", 20}, {"owner_id_of_cards_on_table", kB},
            {"all_moves_of_current_turn", moves({{"h 2"}, {"s 5", "c 5", "d 5", "h 5"}})}});
    EXPECT_TRUE(shown(table->getSlashLbl()));
    EXPECT_EQ(table->getSlashLbl()->getString(), "CHẶT HEO CƠ");
    EXPECT_EQ(table->getSlashParticles().size(), 5u);
    EXPECT_EQ(table->getCardsOnTableView()->getHighlight(), nullptr);
    settle(0.4);
    EXPECT_NE(table->getCardsOnTableView()->getHighlight(), nullptr);

    // A session without a new move keeps the banner without particles.
    change({{"current_player_id_turn", kMe}, {"turn_time", 20}, {"owner_id_of_cards_on_table", kB},
            {"all_moves_of_current_turn", moves({{"h 2"}, {"s 5", "c 5", "d 5", "h 5"}})}});
    EXPECT_TRUE(shown(table->getSlashLbl()));
    // The particles belong to the moment of the cut. A redraw with the same moves must not start
    // them again.
    EXPECT_TRUE(table->getSlashParticles().empty());

    // The next turn opens with a move that cuts nothing.
    change({{"current_player_id_turn", kA}, {"turn_time", 20}, {"owner_id_of_cards_on_table", kMe},
            {"cards", {"s 3", "h 7", "d 9", "c j"}}, {"all_moves_of_current_turn", moves({{"s k"}})}});
    settle(0.4);
    EXPECT_FALSE(shown(table->getSlashLbl()));
    EXPECT_EQ(table->getCardsOnTableView()->getHighlight(), nullptr);
}

TEST_F(TienLenGameSceneTest, TheFinishShowsEverySeatsResultOnceAndOneCleanUpClearsThem) {
    ASSERT_NE(openTable(), nullptr);
    startRound(kPlainHand, kMe);
    // The four results differ on purpose: a winner with an empty hand, a loser with two cards
    // left, a freeze loss, and a loser without a "cards" member.
    pushSession(game, "finish",
                {{"results",
                  {{{"id", kMe}, {"rank", 0}, {"change", 3000}, {"result", "win"}, {"cards", json::array()}},
                   {{"id", kA}, {"rank", 1}, {"change", -1000}, {"result", "lose"}, {"cards", {"s 4", "h 9"}}},
                   {{"id", kB}, {"rank", 2}, {"change", -1000}, {"result", "lose"}, {"lose_type", "freeze_lose"},
                    {"cards", {"d 3"}}},
                   {{"id", kC}, {"rank", 3}, {"change", -1000}, {"result", "lose"}}}}});
    EXPECT_TRUE(table->getIsShowingResult());
    EXPECT_FALSE(room->getIsPlaying());
    EXPECT_FALSE(shown(table->getPlayBtn()));
    // Gains carry a plus sign, and thousands are set apart by a dot: 3000 becomes "+3.000".
    EXPECT_EQ(seatShowing(kMe)->seatView->getChangeMoneyLbl()->getString(), "+3.000");
    EXPECT_EQ(seatShowing(kMe)->seatView->getChangeMoneyMessageLbl()->getString(), "Thắng");
    EXPECT_EQ(seatShowing(kA)->seatView->getChangeMoneyLbl()->getString(), "-1.000");
    EXPECT_EQ(seatShowing(kA)->seatView->getChangeMoneyMessageLbl()->getString(), "Thua");
    EXPECT_EQ(seatShowing(kB)->seatView->getChangeMoneyLbl()->getString(), "") << "no call-out for a freeze loss";
    EXPECT_TRUE(seatShowing(kA)->getIsResultDisplayed());
    // The result cards are reached through the player's record; after the clean-up this must be
    // null again.
    ZQHandCardsView* resultCards = game->getPlayer(kA)->getCurrentResultCardsView();
    ASSERT_NE(resultCards, nullptr);
    EXPECT_EQ(resultCards->getCards().size(), 2u);

    // Redraws while the result shows add no call-out and no second clean-up.
    settle(3);
    // Both calls redraw the table three seconds into the result. If one of them scheduled another
    // clean-up, the table would have two running actions instead of one.
    table->gameManagerDidMarkReady(game, room.get(), true);
    table->gameManagerRoomStateChange(game, room.get());
    EXPECT_EQ(table->getNumberOfRunningActions(), 1u);
    // 3 + 2.1 seconds is just past the five for which the result stays, so the clean-up has run.
    settle(2.1);
    EXPECT_FALSE(table->getIsShowingResult());
    EXPECT_FALSE(table->hasPendingCleanup());
    EXPECT_FALSE(seatShowing(kA)->getIsResultDisplayed());
    EXPECT_EQ(game->getPlayer(kA)->getCurrentResultCardsView(), nullptr);
}

TEST_F(TienLenGameSceneTest, ANewRoundWithinTheResultClearsItAtOnceAndNoStaleCleanUpFollows) {
    ASSERT_NE(openTable(), nullptr);
    startRound(kPlainHand, kMe);
    // Ends the round with a result for kA alone, which is enough to show a result and schedule its
    // clean-up.
    pushSession(game, "finish", {{"results", {{{"id", kA}, {"rank", 0}, {"change", 2000}, {"cards", {"s 4"}}}}}});
    // Two seconds in, the clean-up is still about three seconds away when the next round starts.
    settle(2);
    room->setIsPlaying(true);  // the room's own event of the new round
    // The start itself has to clear the result and cancel the waiting clean-up, so the checks
    // follow without any time passing.
    startRound({"s 4", "h 4", "d 8"}, kA);
    EXPECT_FALSE(table->getIsShowingResult());
    EXPECT_FALSE(table->hasPendingCleanup());
    EXPECT_FALSE(seatShowing(kA)->getIsResultDisplayed());
    EXPECT_EQ(table->getCurrentPlayerCardsView()->hand->getCards().size(), 3u);
    // A change in the new round that arrives where the old clean-up would have run stays on the table.
    settle(3.2);
    // 2 + 3.2 seconds puts this change just past the five of the old result. It carries no cards,
    // so a clean-up left over from that result would show as a lost hand.
    change({{"current_player_id_turn", kMe}, {"turn_time", 20}, {"owner_id_of_cards_on_table", kA},
            {"all_moves_of_current_turn", moves({{"c 3"}})}});
    settle(0.5);
    EXPECT_EQ(table->getCurrentPlayerCardsView()->hand->getCards().size(), 3u);
    EXPECT_TRUE(shown(table->getPlayBtn()));
}

TEST_F(TienLenGameSceneTest, CardsRaisedInANewRoundWithinTheResultStayRaisedPastItsFiveSeconds) {
    ASSERT_NE(openTable(), nullptr);
    startRound(kPlainHand, kMe);
    pushSession(game, "finish", {{"results", {{{"id", kA}, {"rank", 0}, {"change", 2000}, {"cards", {"s 4"}}}}}});
    settle(2);
    room->setIsPlaying(true);
    startRound({"s 4", "h 4", "d 8"}, kMe);
    ZQHandCardsView* hand = table->getCurrentPlayerCardsView()->hand;
    // Raises a card while the five seconds of the old result are still running. The 3.2 seconds
    // that follow carry the test past their end.
    testsupport::tapNode(hand->getCardSprites().at(0));
    settle(3.2);
    // Checked in the view and in the record, since a late clean-up could lower the card, empty the
    // choice or take the hand.
    EXPECT_TRUE(hand->isCardSpriteSelected(hand->getCardSprites().at(0)));
    EXPECT_EQ(game->getCurrentPlayerRecord()->getSelectedCards()->size(), 1u);
    EXPECT_EQ(hand->getCards().size(), 3u);
}

TEST_F(TienLenGameSceneTest, MoneyChangesShowOnTheSeatWithTheFreezeTexts) {
    ASSERT_NE(openTable(), nullptr);
    struct Case {
        const char* reason;
        json data;
        const char* text;
    };
    // "s_2" becomes "Heo Bích" and "qua_cards" becomes "Tứ Quý", joined by a comma. An empty list
    // ends the text after the reason. An unknown code adds an empty name but keeps its comma,
    // which gives "thúi , Heo Rô". Without the list, or with null data, the reason's own code is
    // shown.
    const Case cases[] = {
        {"tienlen_freeze_lose_lose", {{"card_types_left", {"s_2", "qua_cards"}}}, "PHẠT thua cóng và thúi Heo Bích, Tứ Quý"},
        {"tienlen_freeze_lose_win", {{"card_types_left", json::array()}}, "THƯỞNG thắng và làm thúi"},
        {"tienlen_freeze_lose_win", {{"card_types_left", {"nope", "d_2"}}}, "THƯỞNG thắng và làm thúi , Heo Rô"},
        {"tienlen_freeze_lose_win", json::object(), "tienlen_freeze_lose_win"},
        {"tienlen_freeze_lose_lose", nullptr, "tienlen_freeze_lose_lose"},
    };
    for (const Case& c : cases) {
        // Calls the listener as the game manager would. The cases follow each other on one seat,
        // so each new call-out must replace the text before it.
        table->gameManagerRoomMoneyDidChange(game, room.get(), kB, -500, c.reason, c.data);
        ZQPlayerView* seat = seatShowing(kB)->seatView;
        EXPECT_EQ(seat->getChangeMoneyLbl()->getString(), "-500") << c.reason;
        EXPECT_EQ(seat->getChangeMoneyMessageLbl()->getString(), c.text) << c.data.dump();
    }
}

TEST_F(TienLenGameSceneTest, TheTableLeavesOnceWhenThePlayerHasNoSeat) {
    ASSERT_NE(openTable(), nullptr);
    ZQScene* scene = dynamic_cast<ZQScene*>(engine::Director::getInstance()->getRunningScene());
    // The signed-in player's seat becomes 0 while the others stay.
    room->updateWithData({{"players", seats({0, kA, kB, kC})}});
    table->gameManagerRoomStateChange(game, room.get());
    // The second call comes before the director has stepped. Leaving twice would pop the lobby as
    // well, and the check of the running scene would then fail.
    table->gameManagerRoomStateChange(game, room.get());
    step();
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), lobby);
    EXPECT_NE(engine::Director::getInstance()->getRunningScene(), scene);
}

TEST_F(TienLenGameSceneTest, ARoomWithMoreSeatsThanPlacesFillsTheFourPlaces) {
    // The players 11 and 12 sit beyond the four places. kC must still be on the left and not be
    // pushed out by them.
    ASSERT_NE(openTable({kMe, kA, kB, kC, 11, 12}), nullptr);
    EXPECT_EQ(table->getLeftPlayerCardsView()->getPlayerId(), kC);
    // The turn goes to a player whom no place shows. The scene must cope with finding no seat for
    // him, and the signed-in player gets no buttons.
    startRound(kPlainHand, 12);
    EXPECT_FALSE(shown(table->getPlayBtn()));
}

TEST_F(TienLenGameSceneTest, TheTaixiuRoomIsNotTheTablesRoom) {
    ASSERT_NE(openTable(), nullptr);
    auto* taixiu = manager->getGame("taixiu", "money");
    engine::RefPtr<ZQRoom> other(ZQRoom::create(taixiu));
    // Only kA sits in this room. If the scene took it for its own, the signed-in player would have
    // no seat and the table would change or leave.
    other->updateWithData({{"id", 99}, {"game_code", "taixiu"}, {"players", seats({kA})}});
    table->gameManagerRoomStateChange(taixiu, other.get());
    EXPECT_EQ(table->getRoom(), room.get());
    EXPECT_EQ(table->getCurrentPlayerCardsView()->getPlayerId(), kMe);
}

TEST_F(TienLenGameSceneTest, SeatsOpenTheProfileThroughTheFramesSeam) {
    std::vector<int32_t> opened;
    // Replaces the shared link that opens a profile, so the test can note the ids. The lambda
    // refers to the local vector, so the link is reset at the end of the test.
    ZQTableLinks::shared().seats = {[&](const engine::Size&, ZQPlayer* player) { opened.push_back(player->getIdObject()); },
                                    nullptr};
    ASSERT_NE(openTable({kMe, kA, 0, kC}), nullptr);
    table->didPressInfo(table->getRightPlayerCardsView());
    // The top place is empty in this seating, so pressing it must open nothing and the list holds
    // kA alone.
    table->didPressInfo(table->getTopPlayerCardsView());
    EXPECT_EQ(opened, (std::vector<int32_t>{kA}));
    table->didPressKick(table->getRightPlayerCardsView());
    EXPECT_EQ(lastParams("kick_player"), json({{"player_id", kA}}));
    ZQTableLinks::shared().seats = {};
}

// At 1136x640 and at 2340x1080: seats, hand and buttons on the screen and apart.
TEST_F(TienLenGameSceneTest, OnBothScreensTheSeatsHandAndButtonsStayApartOnTheScreen) {
  for (const engine::Size& frame : {engine::Size(1136, 640), engine::Size(2340, 1080)}) {
    SCOPED_TRACE(std::to_string(frame.width));
    // Set before the table is opened, because the scene is laid out for the screen it finds then.
    useScreen(frame.width, frame.height);
    ASSERT_NE(openTable(), nullptr);
    // A full hand of 13 cards on the own turn is the most crowded state: the widest hand together
    // with both move buttons.
    startRound({"s 3", "h 3", "s 4", "h 4", "s 5", "h 5", "s 6", "h 6", "c 9", "d 10", "c q", "s k", "h 2"}, kMe);
    const engine::Rect screen(engine::Vec2::ZERO, engine::Director::getInstance()->getVisibleSize());
    // Takes two opposite corners to world space, so the scale and place of the parents count in
    // the box. A box made from the node's own size would be wrong under a scaled parent.
    auto worldBox = [](engine::Node* node) {
        const engine::Vec2 origin = node->convertToWorldSpace(engine::Vec2::ZERO);
        const engine::Vec2 corner = node->convertToWorldSpace(
            engine::Vec2(node->getContentSize().width, node->getContentSize().height));
        return engine::Rect(origin, engine::Size(corner.x - origin.x, corner.y - origin.y));
    };
    auto inside = [&](const engine::Rect& box) {
        return box.getMinX() >= 0 && box.getMinY() >= 0 && box.getMaxX() <= screen.getMaxX() &&
               box.getMaxY() <= screen.getMaxY();
    };
    // The seats' boxes go in before the buttons. The pair loop below relies on this order: it
    // looks for a name box first and a button second.
    std::vector<std::pair<std::string, engine::Rect>> boxes;
    for (ZQPlayerCardsView* seat : {table->getCurrentPlayerCardsView(), table->getRightPlayerCardsView(),
                                    table->getTopPlayerCardsView(), table->getLeftPlayerCardsView()}) {
        boxes.emplace_back(seat->getName() + " avatar", worldBox(seat->seatView->avatarView));
        boxes.emplace_back(seat->getName() + " name and balance", worldBox(seat->seatView->getInfoView()));
    }
    boxes.emplace_back("play", worldBox(table->getPlayBtn()));
    boxes.emplace_back("skip", worldBox(table->getSkipBtn()));
    for (const auto& [name, box] : boxes) {
        EXPECT_TRUE(inside(box)) << name;
    }
    // Cuts the name before " seat", so both boxes of one seat give the same text. In "play" and
    // "skip" the search finds nothing, and substr then returns the whole name.
    auto seatOf = [](const std::string& name) { return name.substr(0, name.find(" seat")); };
    // A move button may run over a seat's name and balance, which take no tap; the button takes the
    // tap where it covers them.
    const std::map<std::string, std::pair<ZQBtn*, std::string>> moveButtons = {
        {"play", {table->getPlayBtn(), "tienlen_play_cards"}}, {"skip", {table->getSkipBtn(), "tienlen_skip_turn"}}};
    auto isNameBox = [](const std::string& name) { return name.find("name and balance") != std::string::npos; };
    std::vector<std::pair<std::string, engine::Rect>> buttonOverName;
    for (size_t i = 0; i < boxes.size(); ++i) {
        // Starts after i, so each pair is looked at once and no box is compared with itself.
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            // A seat's name box hangs over its own avatar's lower edge.
            if (seatOf(boxes[i].first) == seatOf(boxes[j].first)) continue;
            const bool intersects = boxes[i].second.intersectsRect(boxes[j].second);
            if (isNameBox(boxes[i].first) && moveButtons.count(boxes[j].first) != 0) {
                // An overlap is allowed here but noted for the tap test below; without one there
                // is nothing to try.
                if (intersects) buttonOverName.emplace_back(boxes[j].first, boxes[i].second);
                continue;
            }
            EXPECT_FALSE(intersects) << boxes[i].first << " / " << boxes[j].first;
        }
    }
    for (const auto& [buttonName, nameBox] : buttonOverName) {
        const auto& [button, request] = moveButtons.at(buttonName);
        const engine::Rect box = worldBox(button);
        // The middle of the shared area: the larger of the two left edges and the smaller of the
        // two right edges, halved, and the same for the height. With a name from 100 to 300 and a
        // button from 250 to 400, x is (250 + 300) / 2 = 275.
        const engine::Vec2 overlapCentre(
            (std::max(nameBox.getMinX(), box.getMinX()) + std::min(nameBox.getMaxX(), box.getMaxX())) / 2,
            (std::max(nameBox.getMinY(), box.getMinY()) + std::min(nameBox.getMaxY(), box.getMaxY())) / 2);
        // Counted before the tap, so the check asks for exactly one new request, whatever was sent
        // earlier.
        const int sentBefore = sentCount(request);
        testsupport::tapAtScreenPoint(overlapCentre);
        EXPECT_EQ(sentCount(request), sentBefore + 1) << buttonName;
    }
    ZQHandCardsView* hand = table->getCurrentPlayerCardsView()->hand;
    for (ZQCardSprite* card : hand->getCardSprites()) {
        // The hand also holds places that show no card; only the visible ones have to lie on the
        // screen.
        if (card->isVisible()) {
            EXPECT_TRUE(inside(worldBox(card)));
        }
    }
    // Index 12 is the thirteenth and last card, which must stay clear of the skip button.
    EXPECT_FALSE(worldBox(hand->getCardSprites().at(12)).intersectsRect(worldBox(table->getSkipBtn())));
    // Closes the table before the next screen size is set, so that the next one is laid out from
    // the start.
    engine::Director::getInstance()->popScene();
    step();
  }
}
