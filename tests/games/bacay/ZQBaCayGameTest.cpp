/*
 * Feeds session data to the model of the three-card game and checks the player records, the room
 * log, the balances, the requests and the delegate calls that follow. A session goes in either
 * straight through updateSession or as a push, which passes through the manager and so also tests
 * the choice of game, the delegate and the reset between rounds. Players, pairs and pot that a
 * session leaves out stay as they are, while a list that is sent replaces the held one. Most tests
 * call open first, which seats the players, makes the room current and puts a journal in as the
 * delegate.
 */
#include "games/bacay/CardGameModelFixture.h"

#include "games/bacay/ZQBaCayGame.h"
#include "games/bacay/ZQBaCayGameDelegate.h"
#include "games/common/BalanceRows.h"

#include <algorithm>

namespace {

// up lists the positions, 0 to 2, of the cards lying face up. An empty vector becomes an empty
// list and not an absent member, so a test that needs "cards" to be missing writes its item by
// hand.
json hand(int32_t id, std::vector<std::string> cards, std::vector<int> up) {
    return {{"id", id}, {"cards", cards}, {"up", up}};
}

// The half second in 8.5 would be lost if the time were read as a whole number.
json session(json playersData, const char* phase = "draw_phase") {
    return {{"phase", phase}, {"seconds_until_next_phase", 8.5}, {"players_data", std::move(playersData)}};
}

// Each callback notes its name and then runs the probe, so a test can look at the game in the
// middle of a push, at the moment a real delegate would.
class JournalDelegate : public ZQBaCayGameDelegate, public DelegateJournal {
public:
    void baCayGameDidStart(ZQBaCayGame*) override { heard("start"); }
    void baCayGameDidChange(ZQBaCayGame*) override { heard("change"); }
    void baCayGameDidFinish(ZQBaCayGame*) override { heard("finish"); }
};

class BaCayGameTest : public CardGameModelTest {
protected:
    // Must come before the sessions of a test: it provides the two players, the current room and
    // the delegate. The unchecked cast relies on both codes being registered with ZQBaCayGame
    // factories.
    void open(const char* code) {
        seatAt(code);
        game = static_cast<ZQBaCayGame*>(manager->getGame(code, "money"));
        game->setDelegate(&delegate);
    }
    void TearDown() override {
        // The game comes from the manager while the delegate is a member of this test, so the game
        // must let go of it before it is destroyed. game is null in tests that do not call open.
        if (game) game->setDelegate(nullptr);
        CardGameModelTest::TearDown();
    }

    ZQBaCayGame* game = nullptr;
    JournalDelegate delegate;
};

}  // namespace

TEST_F(BaCayGameTest, IdentityDiffersOnlyInTextsBetweenTheTwoCodes) {
    engine::RefPtr<ZQBaCayGame> bacay = ZQBaCayGame::create();
    engine::RefPtr<ZQBaCayGame> baicao = ZQBaCayGame::createBaiCao();
    EXPECT_EQ(bacay->getRuleShortText().asString(), "BA CÂY (10x2)");
    EXPECT_EQ(baicao->getRuleShortText().asString(), "BÀI CÀO (9,3tây x2)");
    EXPECT_EQ(baicao->getGameCode().asString(), "baicao");
    EXPECT_FALSE(bacay->getIsBaiCao());
    EXPECT_TRUE(baicao->getIsBaiCao());
    // The times are read from games that have had neither a session nor updateData, so they are
    // the starting values.
    EXPECT_DOUBLE_EQ(bacay->getSecondsUntilGameEnd(), 5.0);
    EXPECT_EQ(baicao->getSecondsForEachTurn(), 5);
    EXPECT_EQ(bacay->getDelegate(), nullptr);
}

TEST_F(BaCayGameTest, PointLabelAndDoublePayingHandByGameCode) {
    struct Case {
        const char* code;
        std::vector<std::string> cards;
        const char* label;
        bool doublePaying;
    };
    // An ace counts 1, ten and face cards count 10, and the score is the last digit of the sum: 4
    // + 5 + 10 = 19 gives 9. A last digit of 0 reads as 10 points in "bacay" (1 + 9 + 10 = 20) and
    // as "Bù" in "baicao", where three face cards are a hand of their own. Double pay takes 10
    // points in "bacay", and 9 points or three face cards in "baicao".
    const Case cases[] = {
        {"bacay", {"s a", "h 9", "c k"}, "10 điểm", true},
        {"bacay", {"s 10", "h j", "c q"}, "10 điểm", true},
        {"bacay", {"s 2", "h 3", "c 4"}, "9 điểm", false},
        {"baicao", {"s j", "h q", "c k"}, "Ba tây", true},
        {"baicao", {"s 10", "h q", "c k"}, "Bù", false},
        {"baicao", {"s 4", "h 5", "c k"}, "9 điểm", true},
        {"baicao", {"s a", "h 2", "c 3"}, "6 điểm", false},
    };
    seatAt("bacay");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.label);
        auto* aGame = static_cast<ZQBaCayGame*>(manager->getGame(c.code, "money"));
        // All three cards are up, as the label stays empty before that. The session is handed
        // straight to each game, so one room serves both codes.
        aGame->updateSession(session(json::array({hand(kOther, c.cards, {0, 1, 2})})));
        ZQBaCayPlayer* record = aGame->getPlayer(kOther);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->getAdditionalCardsContent().asString(), c.label);
        EXPECT_EQ(record->isDoublePayingHand(), c.doublePaying);
    }
}

TEST_F(BaCayGameTest, LabelWaitsForAllCardsUpOrAResult) {
    open("bacay");
    // Two of three cards are up, which must not give the score away yet.
    game->updateSession(session(json::array({hand(kOther, {"s 2", "h 3", "c 4"}, {0, 1})})));
    ZQBaCayPlayer* record = game->getPlayer(kOther);
    EXPECT_EQ(record->getAdditionalCardsContent().asString(), "");
    EXPECT_TRUE(record->getCards()->at(1)->getIsUp());
    EXPECT_FALSE(record->getCards()->at(2)->getIsUp());
    // No players_data in this session, so the record stays and the pointer to it remains good. The
    // result brings out the label although the third card was never reported as up.
    game->updateSession({{"phase", "result_phase"},
                         {"seconds_until_next_phase", 3},
                         {"results", json::array({{{"id", kOther}, {"result", "win"}, {"change", 0}, {"money", 900}}})}});
    EXPECT_EQ(record->getAdditionalCardsContent().asString(), "9 điểm");
}

TEST_F(BaCayGameTest, PlayerItemFlags) {
    struct Case {
        const char* name;
        json extra;
        bool coHit, canSell, canBuy, keepsResult;
    };
    // When both offers come, the sale alone is kept. The last row shows that a result is cleared
    // by the offer member being there at all, not by its value: even false clears it.
    const Case cases[] = {
        {"co lists me first", {{"co", {kMe, 99}}}, true, false, false, true},
        {"co without me", {{"co", {99}}}, false, false, false, true},
        {"empty co", {{"co", json::array()}}, false, false, false, true},
        {"no co", json::object(), false, false, false, true},
        {"sell alone", {{"can_sell_owner", true}}, false, true, false, false},
        {"sell wins over buy", {{"can_sell_owner", true}, {"can_buy_owner", true}}, false, true, false, false},
        {"buy alone", {{"can_buy_owner", true}}, false, false, true, false},
        {"an offer sent as false", {{"can_sell_owner", false}}, false, false, false, false},
    };
    open("bacay");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives the record a result anew for each row; otherwise a row after a clearing one would
        // have nothing to keep or lose.
        game->updateSession({{"phase", "result_phase"},
                             {"seconds_until_next_phase", 1},
                             {"players_data", {hand(kOther, {"s 2", "h 3", "c 4"}, {})}},
                             {"results", {{{"id", kOther}, {"result", "win"}, {"change", 5}, {"money", 10}}}}});
        ASSERT_TRUE(game->getPlayer(kOther)->getHasResult());
        json item = hand(kOther, {"s 2", "h 3", "c 4"}, {});
        item.update(c.extra);
        game->updateSession(session(json::array({item})));
        ZQBaCayPlayer* record = game->getPlayer(kOther);
        EXPECT_EQ(record->getIsCoHit(), c.coHit);
        EXPECT_EQ(record->getCanSellOwner(), c.canSell);
        EXPECT_EQ(record->getCanBuyOwner(), c.canBuy);
        EXPECT_EQ(record->getHasResult(), c.keepsResult) << "a bank offer clears the shown result";
    }
}

TEST_F(BaCayGameTest, CardsAbsentEmptyTheHandAndComeBackAsNewCards) {
    open("bacay");
    game->updateSession(session(json::array({hand(kOther, {"s 2", "h 3", "c 4"}, {})})));
    // The counted reference keeps the old card alive. If it were freed, a new card could get the
    // same address and the comparison of pointers below would mean nothing.
    engine::RefPtr<ZQCard> first = game->getPlayer(kOther)->getCards()->at(0);
    game->updateSession(session(json::array({{{"id", kOther}}})));
    EXPECT_EQ(game->getPlayer(kOther)->getNumberOfCards(), 0);
    game->updateSession(session(json::array({hand(kOther, {"d k", "s 9", "h a"}, {})})));
    ASSERT_EQ(game->getPlayer(kOther)->getNumberOfCards(), 3);
    EXPECT_NE(game->getPlayer(kOther)->getCards()->at(0), first.get()) << "three new cards";
    EXPECT_EQ(game->getPlayer(kOther)->getCards()->at(0)->getCardString(), "d k");
    // One card is sent for a hand of three: the hand keeps its size of three, and the first card
    // takes the new value.
    game->updateSession(session(json::array({hand(kOther, {"d 5"}, {})})));
    ZQBaCayPlayer* record = game->getPlayer(kOther);
    ASSERT_EQ(record->getNumberOfCards(), 3);
    EXPECT_NE(record->getCards()->at(0), first.get());
    EXPECT_EQ(record->getCards()->at(0)->getCardString(), "d 5");
    EXPECT_NE(ZQCard::create("d 5"), record->getCards()->at(0)) << "the record's own card, not the shared one";
}

TEST_F(BaCayGameTest, TurningCardsUpWritesOneLogLinePerChange) {
    open("bacay");
    const std::vector<std::string> cards = {"s a", "h 9", "c k"};
    // Five sessions give three lines. The repeated ones turn nothing new and write nothing, the
    // second names just the newly turned card, and the last card brings the line with the full
    // hand and its total: 1 + 9 + 10 = 20, read as 10 points.
    game->updateSession(session(json::array({hand(kOther, cards, {0})})));
    game->updateSession(session(json::array({hand(kOther, cards, {0, 1})})));
    game->updateSession(session(json::array({hand(kOther, cards, {0, 1})})));
    game->updateSession(session(json::array({hand(kOther, cards, {0, 1, 2})})));
    game->updateSession(session(json::array({hand(kOther, cards, {0, 1, 2})})));
    EXPECT_EQ(roomLog(), (std::vector<std::string>{
                             "bob vừa lật được: Xì Bích",
                             "bob vừa lật được: 9 Cơ",
                             "bob đã lật hết bài: Xì Bích, 9 Cơ, Già Chuồn. Tổng điểm: 10 điểm",
                         }));
}

TEST_F(BaCayGameTest, ResultsLogTheOutcomeAndSetTheBalance) {
    open("bacay");
    game->updateSession(session(json::array({hand(kOther, {"s 2", "h 3", "c 4"}, {0, 1, 2}),
                                             hand(kMe, {"s 5", "h 5", "c 5"}, {0, 1, 2})})));
    // Player 555 has no record in this round. The row gives neither a record nor a log line, so
    // the last two lines are bob's and mine, in the order of the results.
    game->updateSession({{"phase", "result_phase"},
                         {"seconds_until_next_phase", 3},
                         {"results",
                          {{{"id", kOther}, {"result", "win"}, {"change", 0}, {"money", 1200}, {"jackpot", true}},
                           {{"id", kMe}, {"result", "lose"}, {"change", -1500}, {"money", 300}, {"chicken", true}},
                           {{"id", 555}, {"result", "win"}, {"change", 1}, {"money", 1}}}}});
    const std::vector<std::string> log = roomLog();
    ASSERT_GE(log.size(), 2u);
    // A change of 0 is worded as a win.
    EXPECT_EQ(log[log.size() - 2], "bob có tổng điểm: 9 điểm. Thắng được 0");
    EXPECT_EQ(log.back(), "me có tổng điểm: 5 điểm. Thua mất 1.500");
    EXPECT_EQ(other->getMoney("money"), 1200);
    EXPECT_EQ(me->getMoney("money"), 300);
    // The jackpot text takes the place of "win", while my chicken win below leaves the plain
    // "lose" in place and shows in its own flag.
    EXPECT_EQ(game->getPlayer(kOther)->getResultDisplayText(), "JACKPOT!!!");
    EXPECT_EQ(game->getPlayer(kMe)->getResultDisplayText(), "lose");
    EXPECT_TRUE(game->getPlayer(kMe)->getIsChickenWin());
    EXPECT_EQ(game->getPlayer(kMe)->getResultData().value("change", 0), -1500);
    EXPECT_EQ(game->getPlayer(555), nullptr);
}

// The log gives a loss without its sign, the least 64-bit change as well.
TEST_F(BaCayGameTest, ResultsLogTheAmountWithoutItsSignAtTheLimits) {
    open("bacay");
    for (const ChangeAtTheLimit& row : kChangesAtTheLimits) {
        SCOPED_TRACE(row.change);
        game->updateSession(session(json::array({hand(kMe, {"s 5", "h 5", "c 5"}, {0, 1, 2})})));
        // "lose" is sent for each row, yet the greatest change is expected to read as a win: the
        // wording follows the sign of the change. The least value, -9,223,372,036,854,775,808, has
        // no positive counterpart in 64 bits, so its amount cannot be had by plain negation.
        game->updateSession({{"phase", "result_phase"},
                             {"results", {{{"id", kMe}, {"result", "lose"}, {"change", row.change}, {"money", 1}}}}});
        const std::vector<std::string> log = roomLog();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), std::string("me có tổng điểm: 5 điểm") + row.lineEnding);
    }
}

TEST_F(BaCayGameTest, PlayersDataAndPairsReplaceWhatTheyList) {
    open("bacay");
    const json pair = {{"accepted", true}, {"bet", 100}, {"from", kMe}, {"to", kOther}, {"winner_id", kMe}};
    game->updateSession({{"phase", "misc_phase"},
                         {"seconds_until_next_phase", 4},
                         {"players_data", {hand(kMe, {}, {}), hand(kOther, {}, {})}},
                         {"pairs", {pair}},
                         {"gc", 300}});
    ASSERT_EQ(game->players.size(), 2u);
    ASSERT_EQ(game->hitEdgePairs.size(), 1u);
    // Compares pointers: the lookup returns the object in the list, not a copy.
    EXPECT_EQ(game->getHitEdgeFromCurrentPlayer(kOther), game->hitEdgePairs.at(0));
    EXPECT_EQ(game->getHitEdgeToCurrentPlayer(kOther), nullptr) << "player 8 offered me nothing";
    EXPECT_EQ(game->getHitEdgeFromCurrentPlayer(kMe), nullptr);
    EXPECT_EQ(game->chickenPot, 300);
    // The line holds the name of the one who offers, the id of the one who receives, the amount
    // and 1 for accepted.
    EXPECT_TRUE(logged("pair me 8 100 1"));

    // Player 8 is missing from this list and is therefore dropped, whereas the pairs and the pot
    // are not mentioned and stay.
    game->updateSession({{"phase", "misc_phase"}, {"seconds_until_next_phase", 3}, {"players_data", {hand(kMe, {}, {})}}});
    EXPECT_EQ(game->players.size(), 1u);
    EXPECT_EQ(game->getPlayer(kOther), nullptr);
    EXPECT_EQ(game->hitEdgePairs.size(), 1u) << "a session without pairs keeps them";
    EXPECT_EQ(game->chickenPot, 300);
    // An empty list is not the same as an absent one: it removes the pairs.
    game->updateSession({{"phase", "misc_phase"}, {"seconds_until_next_phase", 2}, {"pairs", json::array()}});
    EXPECT_TRUE(game->hitEdgePairs.empty());
    EXPECT_EQ(game->phase, "misc_phase");
    EXPECT_DOUBLE_EQ(game->secondsUntilNextPhase, 2);
}

TEST_F(BaCayGameTest, WrongTypedMembersKeepWhatIsHeld) {
    open("bacay");
    game->updateSession(session(json::array({hand(kOther, {"s 2", "h 3", "c 4"}, {0, 1, 2})})));
    // The rows go from wrong types at the top level, through list items that are no player, to one
    // item with unusable cards and with positions outside the hand; the last two are no session
    // object at all.
    const json bad[] = {
        {{"phase", 5}, {"seconds_until_next_phase", "x"}, {"players_data", "no"}, {"pairs", 3}, {"gc", "x"}},
        {{"players_data", {{{"id", "eight"}}, 17, nullptr}}, {"results", {{{"id", kOther}, {"change", "x"}}}}},
        {{"players_data", {{{"id", kOther}, {"cards", {1, nullptr, "s 2", "h 3", "c 4"}}, {"up", {-1, 7, "1"}}}}}},
        json::array(),
        nullptr,
    };
    // Applied alone first, since later rows carry real lists that may replace the players. Only at
    // this point does the count show that a players_data of the wrong type removes nobody.
    game->updateSession(bad[0]);
    EXPECT_EQ(game->players.size(), 1u) << "a players_data that is no list removes nobody";
    for (const json& data : bad) game->updateSession(data);
    EXPECT_EQ(game->phase, "draw_phase");
    EXPECT_DOUBLE_EQ(game->secondsUntilNextPhase, 8.5);
    ASSERT_NE(game->getPlayer(kOther), nullptr);
    // The third row lists five entries, two of them no card codes, and the hand still comes to
    // three cards.
    EXPECT_EQ(game->getPlayer(kOther)->getNumberOfCards(), 3);
}

TEST_F(BaCayGameTest, ChangePushIntoStartPhaseResetsTheRoundFirst) {
    open("bacay");
    game->updateSession({{"phase", "misc_phase"},
                         {"seconds_until_next_phase", 4},
                         {"players_data", {hand(kOther, {"s 2", "h 3", "c 4"}, {0, 1, 2})}},
                         {"pairs", {{{"accepted", false}, {"bet", 1}, {"from", kMe}, {"to", kOther}, {"winner_id", 0}}}},
                         {"gc", 300}});
    // Runs inside the delegate call, so it proves that the round is already clean when the scene
    // hears of the new phase, not just after the push.
    delegate.probe = [&] {
        EXPECT_TRUE(game->hitEdgePairs.empty());
        EXPECT_EQ(game->chickenPot, 0);
        EXPECT_EQ(game->getPlayer(kOther)->getAdditionalCardsContent().asString(), "");
    };
    // The push mentions no players, pairs or pot. What the probe finds empty was therefore emptied
    // by the reset and not replaced by new data.
    pushSession("bacay", "change", {{"phase", "start_phase"}, {"seconds_until_next_phase", 5}});
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"change"}));
    EXPECT_EQ(roomLog().back(), "=== kết thúc ván ===");
    EXPECT_EQ(game->phase, "start_phase");
}

TEST_F(BaCayGameTest, FinishPushShowsResultsBeforeTheReset) {
    open("baicao");
    pushSession("baicao", "start", session(json::array({hand(kOther, {"s j", "h q", "c k"}, {0, 1, 2})})));
    delegate.probe = [&] {
        // The journal adds a call before it runs the probe, so the last entry is the call in
        // progress. The change push further down runs the probe too, and by then the result is
        // gone.
        if (delegate.calls.back() != "finish") return;
        EXPECT_TRUE(game->getPlayer(kOther)->getHasResult());
        EXPECT_DOUBLE_EQ(game->getSecondsUntilGameEnd(), 0);
    };
    pushSession("baicao", "finish",
                {{"phase", "result_phase"},
                 {"seconds_until_next_phase", 3},
                 {"results", {{{"id", kOther}, {"result", "win"}, {"change", 40}, {"money", 140}}}}});
    // The results last for the length of the finish call; a delegate that needs them later has to
    // take them over during it.
    EXPECT_FALSE(game->getPlayer(kOther)->getHasResult());
    EXPECT_EQ(roomLog().back(), "=== kết thúc ván ===");
    pushSession("baicao", "change", {{"phase", "start_phase"}, {"seconds_until_next_phase", 5}});
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"start", "finish", "change"}));
    const std::vector<std::string> log = roomLog();
    // One closing line comes from the finish and another from the change into the start phase, as
    // both reset the round.
    EXPECT_EQ(std::count(log.begin(), log.end(), "=== kết thúc ván ==="), 2);
}

TEST_F(BaCayGameTest, PushesOfAnotherCurrencyOrWithoutARoomChangeNothing) {
    open("bacay");
    // The first push differs from this game in the currency alone, the next one in the code alone.
    pushSession("bacay", "start", session(json::array({hand(kOther, {}, {})})), "test_money");
    pushSession("baicao", "start", session(json::array({hand(kOther, {}, {})})));
    EXPECT_TRUE(game->players.empty());
    manager->setCurrentRoom(nullptr);
    // This push would match the game; the missing room is what stops it.
    pushSession("bacay", "start", session(json::array({hand(kOther, {}, {})})));
    EXPECT_TRUE(game->players.empty());
    EXPECT_TRUE(delegate.calls.empty());
}

TEST_F(BaCayGameTest, OnlyTheTurnUpAnswerErrorIsShownByTheGame) {
    open("bacay");
    game->upCards({0, 2}, room.get(), nullptr, nullptr);
    const std::vector<json> sent = peer.getSentRequests("bacay_up_cards");
    ASSERT_EQ(sent.size(), 1u);
    game->bet(500, room.get(), nullptr, nullptr);
    // The failed bet is answered before the turn-up. In the other order the journal could already
    // end with the error shown for the cards, and the check could not tell the two apart.
    answer(lastRequestId("bacay_bet"), nullptr, {{"message", "err:not_enough_money"}});
    // rfind with position 0 tests whether the entry starts with the word. An empty journal is fine
    // here.
    EXPECT_TRUE(journal.empty() || journal.back().rfind("displayError", 0) != 0);
    answer(lastRequestId("bacay_up_cards"), nullptr, {{"message", "err:not_your_turn"}});
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.back().rfind("displayError", 0), 0u);
}

TEST_F(BaCayGameTest, LeavingEmptiesThePlayers) {
    open("bacay");
    game->updateSession(session(json::array({hand(kOther, {}, {})})));
    game->cleanupWhenLeaveRoom();
    EXPECT_TRUE(game->players.empty());
}

TEST_F(BaCayGameTest, JoiningARoomAppliesItsSession) {
    open("bacay");
    // The session lies inside the room's data: updating the room hands it on to the game, with no
    // session push involved.
    room->updateWithData({{"id", kTable},
                          {"session", session(json::array({hand(kOther, {"s 2", "h 3", "c 4"}, {0, 1, 2})}), "draw_phase")}});
    ASSERT_NE(game->getPlayer(kOther), nullptr);
    EXPECT_EQ(game->getPlayer(kOther)->getAdditionalCardsContent().asString(), "9 điểm");
    EXPECT_EQ(game->phase, "draw_phase");
}

TEST_F(BaCayGameTest, RequestsWithoutARoomSendNothing) {
    open("bacay");
    game->bet(500, nullptr, nullptr, nullptr);
    game->upCards({0}, nullptr, nullptr, nullptr);
    game->hitEdge(0, 100, nullptr, nullptr, nullptr);
    EXPECT_TRUE(peer.getSentRequests("bacay_bet").empty());
    EXPECT_TRUE(peer.getSentRequests("bacay_up_cards").empty());
    EXPECT_TRUE(peer.getSentRequests("bacay_hit_edge").empty());
    // The same arguments with a room do send a request, so above it was the missing room that held
    // it back.
    game->hitEdge(0, 100, room.get(), nullptr, nullptr);
    const std::vector<json> sent = peer.getSentRequests("bacay_hit_edge");
    ASSERT_EQ(sent.size(), 1u);
    // 0 is a real value here, the offer to all opponents. The default of -1 keeps it apart from a
    // member that was not sent.
    EXPECT_EQ(sent[0]["params"].value("to_player_id", -1), 0);
    EXPECT_EQ(sent[0]["params"].value("room_id", 0), kTable);
}

TEST_F(BaCayGameTest, AnItemWithoutAnIntegerIdMakesNoRecordAndTheRoundsMoneyKeepsSixtyFourBits) {
    open("bacay");
    // One id is text and one is null. Read loosely, they could become player 7 or player 0;
    // neither may get a record.
    game->updateSession(session(json::array({{{"id", "7"}}, hand(kOther, {"s 2", "h 3", "c 4"}, {}), {{"id", nullptr}}})));
    EXPECT_EQ(game->getPlayer(0), nullptr);
    ASSERT_EQ(game->players.size(), 1u);
    // This session consists of results alone. All three amounts lie outside the signed 32-bit
    // range, so a narrow field in the record would alter them.
    game->updateSession({{"results",
                          {{{"id", kOther},
                            {"result", "lose"},
                            {"change", -3000000000LL},
                            {"money", 5000000000LL},
                            {"money_on_table", 4000000000LL}}}}});
    const ZQBaCayPlayer* record = game->getPlayer(kOther);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getChange(), -3000000000LL);
    EXPECT_EQ(record->getMoney(), 5000000000LL);
    EXPECT_EQ(record->getMoneyOnTable(), 4000000000LL);
}

TEST_F(BaCayGameTest, ASideBetBetweenTwoOtherPlayersIsNotMine) {
    open("bacay");
    const json theirs = {{"accepted", true}, {"bet", 100}, {"from", kOther}, {"to", 9}, {"winner_id", 0}};
    const json mine = {{"accepted", false}, {"bet", 500}, {"from", kMe}, {"to", 9}, {"winner_id", 0}};
    // Both bets go to player 9, and the one between the others is listed first. A search by
    // receiver alone would stop there and return a bet that is not mine.
    game->updateSession({{"phase", "misc_phase"}, {"seconds_until_next_phase", 4}, {"pairs", {theirs, mine}}});
    ASSERT_EQ(game->hitEdgePairs.size(), 2u);
    EXPECT_EQ(game->getHitEdgeFromCurrentPlayer(9), game->hitEdgePairs.at(1)) << "mine, though listed second";
    EXPECT_EQ(game->getHitEdgeToCurrentPlayer(kOther), nullptr) << "8 offered to 9, not to me";
    EXPECT_EQ(game->getHitEdgeToCurrentPlayer(9), nullptr);
    // Player 9 still receives a bet, but none of mine, so the lookup has to come back empty.
    game->updateSession({{"phase", "misc_phase"}, {"seconds_until_next_phase", 4}, {"pairs", {theirs}}});
    EXPECT_EQ(game->getHitEdgeFromCurrentPlayer(9), nullptr);
}

TEST_F(BaCayGameTest, StakesSideBetsAndTheChickenPotKeepSixtyFourBitsUpToTheRequest) {
    open("bacay");
    const json pair = {{"accepted", false}, {"bet", 6000000000LL}, {"from", kOther}, {"to", kMe}, {"winner_id", 0}};
    json item = hand(kOther, {"s 2", "h 3", "c 4"}, {});
    // The stake, the pot and the side bet each get a different amount above 4,294,967,295, so
    // neither a cut to 32 bits nor a mix-up of the three would go unnoticed.
    item["bet"] = 5000000000LL;
    game->updateSession({{"phase", "misc_phase"},
                         {"seconds_until_next_phase", 4},
                         {"players_data", {item}},
                         {"pairs", {pair}},
                         {"gc", 7000000000LL}});
    EXPECT_EQ(game->getPlayer(kOther)->getBet(), 5000000000LL);
    EXPECT_EQ(game->chickenPot, 7000000000LL);
    ASSERT_EQ(game->hitEdgePairs.size(), 1u);
    EXPECT_EQ(game->hitEdgePairs.at(0)->getBet(), 6000000000LL);
    EXPECT_TRUE(logged("pair bob 7 6000000000 0")) << "the pair's amount is written whole";

    // Accepting an offer uses the same request as making one, with the amount taken from the pair.
    game->hitEdge(kOther, game->hitEdgePairs.at(0)->getBet(), room.get(), nullptr, nullptr);
    const std::vector<json> sent = peer.getSentRequests("bacay_hit_edge");
    ASSERT_EQ(sent.size(), 1u);
    // The default also sets the type the json is read as; a plain 0 would read the amount as an
    // int and cut it.
    EXPECT_EQ(sent[0]["params"].value("amount", int64_t{0}), 6000000000LL) << "accepting sends the offered amount";
}

TEST_F(BaCayGameTest, OnlyAMoneyTheReaderCanReadChangesTheBalance) {
    open("bacay");
    game->updateSession(session(json::array({hand(kOther, {"s 2", "h 3", "c 4"}, {0, 1, 2})})));
    ZQBaCayPlayer* record = game->getPlayer(kOther);
    // The lambda lets the shared check hand its result items straight to the record, past
    // updateSession. The record is held by a plain pointer, so no session may replace the player
    // list while the check runs.
    balancerows::expectOnlyReadableMoneySetsTheBalance(other, "money", {{"id", kOther}, {"result", "win"}, {"change", 1}},
                                                       [record](const json& item) { record->updateWithResult(item); });
}
