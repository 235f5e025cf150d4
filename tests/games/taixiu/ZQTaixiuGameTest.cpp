/*
 * Drives the Tài Xỉu round model with hand-made server json and checks what its getters return.
 * Sessions reach the model by three paths: a direct updateSession call, a push sent through the
 * manager, and the data of the room held for the game. The model keeps its state between calls, so
 * the order of the sessions within a test matters. Own stakes and results depend on the signed-in
 * player, so signIn comes before the session. The last test goes the other way and reads the
 * requests the model sends to the test peer.
 */
#include "support/GameManagerFixture.h"

#include "games/taixiu/ZQTaixiuGame.h"
#include "games/taixiu/ZQTaixiuGameDelegate.h"
#include "games/taixiu/ZQTaixiuPlayer.h"

#include <string>
#include <vector>

namespace {

// The json writes this id in three ways: the number 7 in players_id, the key "7" in player_data
// and result_data, and the third field of a bet entry.
constexpr int32_t kMe = 7;
constexpr int32_t kTaixiuTable = 90;

// Keeps the order of the list, so the comparisons below fail on a wrong order as well as on a
// wrong member.
std::vector<int32_t> idsOf(const engine::Vector<ZQTaixiuPlayer*>& list) {
    std::vector<int32_t> ids;
    for (ZQTaixiuPlayer* player : list) ids.push_back(player->getPlayerId());
    return ids;
}

// A session object with the members the server always sends, and the given ones on top.
json sessionWith(const json& extra) {
    // The defaults hold no bet_data, players_id, last_rolls or result_data, so a test that does
    // not pass them sends a session without them.
    json session = {{"roll", ""},  {"binary_roll", ""},        {"tai_count", 0},
                    {"xiu_count", 0}, {"phase", "betting_phase"}, {"seconds_until_next_phase", 20}};
    // An empty brace list arrives here as null, and update throws on anything but an object, hence
    // the check. The merge goes by top-level key.
    if (extra.is_object()) session.update(extra);
    return session;
}

json playerData(const json& lists) { return sessionWith({{"bet_data", {{"player_data", lists}}}}); }

// Takes its notes during the call, because a finish clears the roll once the delegate has been
// told; reading the model afterwards would give an empty roll.
class RecordingDelegate : public ZQTaixiuGameDelegate {
public:
    void gameDidStart(ZQTaixiuGame* game) override { record("start", game); }
    void gameDidChange(ZQTaixiuGame* game) override { record("change", game); }
    void gameDidFinish(ZQTaixiuGame* game) override { record("finish", game); }

    // Both vectors grow together, so the same index in each belongs to one call.
    std::vector<std::string> calls;
    // What the layer would read at the moment of the call.
    std::vector<std::string> rolls;

private:
    void record(const char* what, ZQTaixiuGame* game) {
        calls.push_back(std::string(what) + " " + game->getCurrencyType());
        rolls.push_back(game->getRoll());
    }
};

class TaixiuGameTest : public GameManagerTest {
protected:
    void SetUp() override {
        GameManagerTest::SetUp();
        // static_cast does not check the type but keeps a null pointer null, so the assertion
        // below still catches a missing game.
        game = static_cast<ZQTaixiuGame*>(manager->getGame("taixiu", "money"));
        ASSERT_NE(game, nullptr);
    }

    // Round pushes are ignored until the manager has a Tài Xỉu room, so the push tests call this
    // first. The manager gets a bare pointer; the RefPtr in the fixture keeps the room alive
    // during the test.
    void holdTaixiuRoom() {
        room = ZQRoom::create(game);
        room->updateWithData({{"id", kTaixiuTable}, {"game_code", "taixiu"}, {"currency_type", "money"}});
        manager->setTaixiuRoom(room.get());
    }

    ZQTaixiuGame* game = nullptr;
    engine::RefPtr<ZQRoom> room;
};

}  // namespace

TEST_F(TaixiuGameTest, IdentityAndTheTwoCurrencyModels) {
    // Its code, name and icon: the game manager's identity table (EachGameObjectCarriesItsIdentity).
    EXPECT_EQ(game->getSuperShortName().asString(), "Tài Xỉu");
    EXPECT_EQ(game->getBgFileName().asString(), "icon/roulette_bg.png");
    auto* test = dynamic_cast<ZQTaixiuGame*>(manager->getGame("taixiu", "test_money"));
    ASSERT_NE(test, nullptr);
    EXPECT_NE(test, game);
}

TEST_F(TaixiuGameTest, SessionReplacesTheRoundStateAndOptionalMembersKeepIt) {
    const json full = sessionWith({{"roll", "tai"},
                                   {"binary_roll", "3_5_6"},
                                   {"last_rolls", {"xiu", "tai"}},
                                   {"bet_data", {{"code", "x"}, {"total", {{"tai", 1500}, {"xiu", 700}, {"all", 9}}}}},
                                   {"phase", "result_phase"},
                                   {"seconds_until_next_phase", 12.5},
                                   {"players_id", {3}}});
    // Then absent, null and wrong-typed members, which keep what the model held.
    const json keeping[] = {full,
                            {{"roll", 5},
                             {"binary_roll", nullptr},
                             {"last_rolls", nullptr},
                             {"bet_data", {{"total", {{"xiu", "lots"}}}}},
                             {"seconds_until_next_phase", "soon"},
                             {"players_id", "all"},
                             {"result_data", 3}},
                            json::array({1, 2}),
                            json("text")};
    // The order matters: the first session fills the model and the next three must leave those
    // values alone. They are written without sessionWith, whose empty roll and betting_phase would
    // count as present members.
    for (const json& session : keeping) {
        SCOPED_TRACE(session.dump());
        game->updateSession(session);
        EXPECT_EQ(game->getRoll(), "tai");
        EXPECT_EQ(game->getBinaryRoll(), "3_5_6");
        EXPECT_EQ(game->getLastRolls(), (std::vector<std::string>{"xiu", "tai"}));
        EXPECT_EQ(game->getTotalBetTai(), 1500);
        EXPECT_EQ(game->getTotalBetXiu(), 700);
        EXPECT_EQ(game->getPhase(), "result_phase");
        EXPECT_DOUBLE_EQ(game->getSecondsToDisplay(), 12.5);
        EXPECT_EQ(idsOf(game->getPlayers()), (std::vector<int32_t>{3}));
    }

    // An empty array is a present value, unlike a missing or null member, so it replaces the two
    // recent rolls.
    game->updateSession(sessionWith({{"last_rolls", json::array()}}));
    EXPECT_TRUE(game->getLastRolls().empty());
}

TEST_F(TaixiuGameTest, PlayersFollowTheListedIds) {
    game->updateSession(sessionWith({{"players_id", {3, 9}}}));
    EXPECT_EQ(idsOf(game->getPlayers()), (std::vector<int32_t>{3, 9}));
    ZQTaixiuPlayer* nine = game->getPlayer(9);
    // The new list decides both membership and order: 3 goes, 9 moves to the front, "x" is skipped
    // and 5 is added. The record of 9 stays the same object, so a pointer to a player who remains
    // listed keeps its meaning.
    game->updateSession(sessionWith({{"players_id", {9, "x", 5}}}));
    EXPECT_EQ(idsOf(game->getPlayers()), (std::vector<int32_t>{9, 5}));
    EXPECT_EQ(game->getPlayer(9), nine);
    EXPECT_EQ(game->getPlayer(3), nullptr);
    // A missing players_id leaves the list as it was; it is not read as an empty table.
    game->updateSession(sessionWith({}));
    EXPECT_EQ(idsOf(game->getPlayers()), (std::vector<int32_t>{9, 5}));
}

// A list is text: ';' parts the entries and ':' parts amount, count, player id, type, name and
// change. In "100:0:501:bot:Bot A:5" bot 501 stakes 100 and has change 5. Empty entries, as after
// a closing ';', add nothing, and neither does the side "other".
TEST_F(TaixiuGameTest, BetListsCountEntriesSidesAndBettors) {
    signIn(kMe);
    game->updateSession(playerData({
        {"0", {{"tai", "100:0:501:bot:Bot A:5;"}, {"xiu", "300:2:502:bot:Bot B:0"}}},
        {"7", {{"tai", "1000:2:7:human:me:0;50:1:7:human:me again:-50"}, {"xiu", "200:1:7:human:me:0"}}},
        {"12", {{"tai", "400:1:12:human:a:b:9;;500:1:12:human:lan:30"}, {"xiu", ""}, {"other", "9:9:9:x:y:z"}}},
    }));
    // count + 1 per entry: tai 1 + 3 + 2 + 2, xiu 3 + 2.
    EXPECT_EQ(game->getBetCountTai(), 8);
    EXPECT_EQ(game->getBetCountXiu(), 5);
    // amount × count of the own entries only.
    EXPECT_EQ(game->getOwnBetTai(), 2050);
    // 200 × 1 here; the 2050 above is 1000 × 2 + 50 × 1.
    EXPECT_EQ(game->getOwnBetXiu(), 200);

    ZQTaixiuPlayer* botA = game->getBetTaiBot(501);
    ASSERT_NE(botA, nullptr);
    EXPECT_EQ(botA->getTotalGain(), 100);
    EXPECT_EQ(botA->getChange(), 5);
    EXPECT_EQ(botA->getPlayerType(), "bot");
    EXPECT_EQ(game->getBetXiuBot(502)->getPlayerName(), "Bot B");
    // Bots and human bettors are looked up apart, so the id of a bot finds nothing among the
    // players.
    EXPECT_EQ(game->getBetTaiPlayer(501), nullptr);

    ZQTaixiuPlayer* meTai = game->getBetTaiPlayer(kMe);
    ASSERT_NE(meTai, nullptr);
    // The gain adds the plain amounts, 1000 + 50, without their counts. Name and change are not
    // summed: the last entry sets them.
    EXPECT_EQ(meTai->getTotalGain(), 1050);
    EXPECT_EQ(meTai->getPlayerName(), "me again");
    EXPECT_EQ(meTai->getChange(), -50);
    ASSERT_NE(game->getBetXiuPlayer(kMe), nullptr);
    EXPECT_NE(game->getBetXiuPlayer(kMe), meTai);
    // Keys in text order: "12" before "7".
    EXPECT_EQ(idsOf(game->getBetTaiPlayers()), (std::vector<int32_t>{12, kMe}));
    // The seven-field entry of player 12 was skipped whole.
    EXPECT_EQ(game->getBetTaiPlayer(12)->getTotalGain(), 500);
    EXPECT_EQ(game->getBetTaiPlayer(12)->getPlayerName(), "lan");
}

TEST_F(TaixiuGameTest, AnUnchangedUpdateLeavesTheSumsAsTheyWere) {
    signIn(kMe);
    const json session = playerData({{"0", {{"tai", "100:1:501:bot:A:0"}}}, {"7", {{"xiu", "300:2:7:p:me:0"}}}});
    game->updateSession(session);
    // The second pass has to rebuild the sums, not add to them: tai stays 1 + 1 = 2, xiu 2 + 1 =
    // 3, and the own stake 300 × 2 = 600 instead of 1200.
    game->updateSession(session);
    EXPECT_EQ(game->getBetCountTai(), 2);
    EXPECT_EQ(game->getBetCountXiu(), 3);
    EXPECT_EQ(game->getOwnBetXiu(), 600);
    EXPECT_EQ(game->getBetTaiBot(501)->getTotalGain(), 100);

    // A later update without the bettor leaves his record, at 0.
    game->updateSession(playerData({{"0", {{"xiu", "10:0:502:bot:B:0"}}}}));
    EXPECT_EQ(game->getBetTaiBot(501)->getTotalGain(), 0);
    EXPECT_EQ(game->getBetCountTai(), 0);
    EXPECT_EQ(game->getBetCountXiu(), 1);
    // Other people's lists do not touch the own stakes.
    EXPECT_EQ(game->getOwnBetXiu(), 600);
}

TEST_F(TaixiuGameTest, StartPhaseClearsOwnStakesAndResultsBeforeCounting) {
    ZQPlayer* me = signIn(kMe);
    (void)me;
    // The result under "7" lands in the record that players_id creates for the same id, so this
    // session needs both members.
    game->updateSession(sessionWith({{"players_id", {kMe}},
                                     {"bet_data", {{"player_data", {{"7", {{"tai", "500:1:7:p:me:0"}, {"xiu", "40:1:7:p:me:0"}}}}}}},
                                     {"result_data", {{"7", {{"change", 900}, {"result", "win"}, {"total_gain", 950}}},
                                                      {"8", {{"change", -1}}}}}}));
    ZQTaixiuPlayer* record = game->getPlayer(kMe);
    EXPECT_EQ(record->getChange(), 900);
    EXPECT_EQ(record->getResult().asString(), "win");
    EXPECT_EQ(record->getTotalGain(), 950);
    EXPECT_EQ(game->getOwnBetTai(), 500);

    // Clearing has to come before counting. Done afterwards it would wipe the new 70 on xiu; left
    // out, the old 500 on tai would stay, as this session has no tai list for the player.
    game->updateSession(sessionWith({{"phase", "start_phase"},
                                     {"bet_data", {{"player_data", {{"7", {{"xiu", "70:1:7:p:me:0"}}}}}}}}));
    EXPECT_EQ(game->getOwnBetTai(), 0);
    EXPECT_EQ(game->getOwnBetXiu(), 70);
    EXPECT_EQ(record->getChange(), 0);
    EXPECT_EQ(record->getResult().asString(), "");

    // Without the player in the round's list no result is taken.
    game->updateSession(sessionWith({{"players_id", {8}}, {"result_data", {{"7", {{"change", 5}}}}}}));
    EXPECT_EQ(game->getPlayer(kMe), nullptr);
}

TEST_F(TaixiuGameTest, WithoutASignedInPlayerOnlyTheBotsCount) {
    ASSERT_EQ(ZQPlayerManager::getInstance()->getPlayer(), nullptr);
    game->updateSession(sessionWith({{"players_id", {kMe}},
                                     {"bet_data", {{"player_data", {{"0", {{"tai", "100:1:501:bot:A:0"}}},
                                                                    {"7", {{"tai", "500:1:7:p:me:0"}}}}}}},
                                     {"result_data", {{"7", {{"change", 900}}}}}}));
    // The bot gives 1 + 1 = 2. The list under "7" is passed over whole; counting it would make 4.
    EXPECT_EQ(game->getBetCountTai(), 2);
    EXPECT_EQ(game->getBetTaiPlayer(kMe), nullptr);
    EXPECT_EQ(game->getOwnBetTai(), 0);
    // players_id creates the record without a sign-in, but the result of 900 is not taken.
    EXPECT_EQ(game->getPlayer(kMe)->getChange(), 0);
}

// Amounts are 64-bit: sums past the 32-bit range keep their value, and only the 64-bit range holds them.
TEST_F(TaixiuGameTest, MalformedEntriesAndHugeAmountsAreSafe) {
    signIn(kMe);
    game->updateSession(sessionWith(
        {{"bet_data",
          {{"total", {{"tai", 9000000000LL}}},
           {"player_data", {{"0", {{"tai", "abc:x:501:bot:A:0;2147483647:0:502:bot:B:0;2147483647:0:502:bot:B:0"},
                                   {"xiu", 12}}},
                            {"7", {{"tai", "2000000000:3:7:p:me:99999999999;99999999999999999999:2:7:p:me:0"}}},
                            {"9", "not lists"},
                            {"10", json::object()}}}}}}));
    EXPECT_EQ(game->getTotalBetTai(), 9000000000LL);
    // Text that is no number reads as 0, so this entry has amount 0 and count 0 and still adds 1
    // to the bet count.
    EXPECT_EQ(game->getBetTaiBot(501)->getTotalGain(), 0);
    // The two entries of this bot make 4294967294, which would wrap to -2 in 32 bits.
    EXPECT_EQ(game->getBetTaiBot(502)->getTotalGain(), 2LL * INT32_MAX);
    // The first entry gives 2000000000 × 3. The second amount is beyond 64 bits, so it is held at
    // the maximum, and so is the sum.
    EXPECT_EQ(game->getOwnBetTai(), INT64_MAX);
    EXPECT_EQ(game->getBetTaiPlayer(kMe)->getChange(), 0);
    EXPECT_EQ(game->getBetTaiPlayer(kMe)->getTotalGain(), INT64_MAX);
    // count + 1 again: the three bot entries give 1 + 1 + 1, the two own entries 4 + 3. Keys "9"
    // and "10" hold nothing to count.
    EXPECT_EQ(game->getBetCountTai(), 10);

    // Without a second entry the change is no longer overwritten by a later 0, and 6000000000
    // shows unclamped.
    game->updateSession(playerData({{"7", {{"tai", "2000000000:3:7:p:me:99999999999"}}}}));
    EXPECT_EQ(game->getOwnBetTai(), 6000000000LL);
    EXPECT_EQ(game->getBetTaiPlayer(kMe)->getChange(), 99999999999LL);
}

TEST_F(TaixiuGameTest, ResetClearsTheRollAndRecentRollsOnly) {
    signIn(kMe);
    game->updateSession(sessionWith({{"roll", "xiu"},
                                     {"binary_roll", "1_2_3"},
                                     {"last_rolls", {"tai"}},
                                     {"players_id", {kMe}},
                                     {"bet_data", {{"total", {{"tai", 5}}}, {"player_data", {{"7", {{"tai", "5:1:7:p:me:0"}}}}}}},
                                     {"result_data", {{"7", {{"result", "lose"}, {"change", -5}}}}}}));
    // The records survive but are partly emptied: the change goes from -5 to 0 and the bettor's
    // type from "p" to "", while his name and the stake of 5 stay.
    game->cleanupWhenLeaveRoom();
    EXPECT_EQ(game->getRoll(), "");
    EXPECT_TRUE(game->getLastRolls().empty());
    EXPECT_EQ(game->getBinaryRoll(), "1_2_3");
    EXPECT_EQ(game->getTotalBetTai(), 5);
    EXPECT_EQ(game->getOwnBetTai(), 5);
    EXPECT_EQ(game->getPlayer(kMe)->getChange(), 0);
    EXPECT_EQ(game->getBetTaiPlayer(kMe)->getPlayerType(), "");
    EXPECT_EQ(game->getBetTaiPlayer(kMe)->getPlayerName(), "me");
}

TEST_F(TaixiuGameTest, RoundPushesOfItsCurrencyReachTheDelegate) {
    holdTaixiuRoom();
    RecordingDelegate delegate;
    game->setDelegate(&delegate);
    auto* test = static_cast<ZQTaixiuGame*>(manager->getGame("taixiu", "test_money"));
    RecordingDelegate testDelegate;
    test->setDelegate(&testDelegate);

    push("taixiu_money_start_game_session", sessionWith({{"phase", "start_phase"}}));
    push("taixiu_money_change_game_session", sessionWith({{"bet_data", {{"total", {{"tai", 40}}}}}}));
    push("taixiu_money_finish_game_session", sessionWith({{"roll", "tai"}, {"last_rolls", {"tai"}}}));
    // A push with a null body and one for another game bring no delegate call, so the list below
    // stops at three.
    push("taixiu_money_finish_game_session", json());
    push("tienlen_money_start_game_session", sessionWith({}));
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"start money", "change money", "finish money"}));
    EXPECT_EQ(delegate.rolls, (std::vector<std::string>{"", "", "tai"}));
    // The finish session has no bet_data and its reset leaves the totals alone, so the 40 of the
    // change push is still there.
    EXPECT_EQ(game->getTotalBetTai(), 40);
    EXPECT_EQ(game->getRoll(), "");
    EXPECT_TRUE(game->getLastRolls().empty());
    EXPECT_TRUE(testDelegate.calls.empty());

    // The room held is for money, yet this push reaches the test_money model, because the currency
    // in the event name picks the receiver.
    push("taixiu_test_money_change_game_session", sessionWith({{"bet_data", {{"total", {{"tai", 3}}}}}}));
    EXPECT_EQ(testDelegate.calls, (std::vector<std::string>{"change test_money"}));
    EXPECT_EQ(test->getTotalBetTai(), 3);
    EXPECT_EQ(game->getTotalBetTai(), 40);
    // The delegates are locals that end with this body, before the fixture is torn down, so the
    // models must let go of them first.
    test->setDelegate(nullptr);
    game->setDelegate(nullptr);
}

TEST_F(TaixiuGameTest, FinishWithoutDelegateStillResetsAndNoRoomIgnoresPushes) {
    push("taixiu_money_change_game_session", sessionWith({{"roll", "xiu"}}));
    EXPECT_EQ(game->getRoll(), "");

    holdTaixiuRoom();
    push("taixiu_money_change_game_session", sessionWith({{"roll", "xiu"}, {"last_rolls", {"xiu"}}}));
    EXPECT_EQ(game->getRoll(), "xiu");
    push("taixiu_money_finish_game_session", sessionWith({{"roll", "tai"}}));
    // The clearing is part of the finish itself and does not depend on a delegate being set.
    EXPECT_EQ(game->getRoll(), "");
    EXPECT_TRUE(game->getLastRolls().empty());
}

TEST_F(TaixiuGameTest, RoomDataCarriesTheSessionWithoutDelegateCalls) {
    RecordingDelegate delegate;
    game->setDelegate(&delegate);
    // The delegate is already in place here, so a call made by either room update would be
    // recorded.
    holdTaixiuRoom();
    room->updateWithData({{"id", kTaixiuTable},
                          {"game_code", "taixiu"},
                          {"session", sessionWith({{"roll", "tai"}, {"phase", "calculation_phase"}})}});
    EXPECT_EQ(game->getRoll(), "tai");
    EXPECT_EQ(game->getPhase(), "calculation_phase");
    // Room data without a session empties the roll instead of keeping the last one.
    room->updateWithData({{"id", kTaixiuTable}, {"game_code", "taixiu"}});
    EXPECT_EQ(game->getRoll(), "");
    EXPECT_TRUE(delegate.calls.empty());
    game->setDelegate(nullptr);
}

TEST_F(TaixiuGameTest, RequestsCarryTheGameAndCurrency) {
    holdTaixiuRoom();
    const engine::Value id = game->addBet(room.get(), "xiu", 5000, nullptr, nullptr);
    game->getHistory(nullptr, nullptr);
    game->getBetHistory(nullptr, nullptr);
    peer.waitIdle();
    // This is a copy holding one request, so bets[0] further down is still the first bet after
    // more have been sent.
    std::vector<json> bets = peer.getSentRequests("taixiu_add_bet");
    ASSERT_EQ(bets.size(), 1u);
    // Without a room, or without an amount, nothing goes out.
    EXPECT_TRUE(game->addBet(nullptr, "tai", 5000, nullptr, nullptr).isNull());
    EXPECT_TRUE(game->addBet(room.get(), "tai", 0, nullptr, nullptr).isNull());
    game->addBet(room.get(), "tai", 6000000000LL, nullptr, nullptr);
    peer.waitIdle();
    ASSERT_EQ(peer.getSentRequests("taixiu_add_bet").size(), 2u);
    // The type of the default decides the type value returns: a plain 0 would read the bet as int
    // and lose 6000000000.
    EXPECT_EQ(peer.getSentRequests("taixiu_add_bet")[1]["params"].value("bet", 0LL), 6000000000LL);
    // addBet hands back the id its request went out with; the two refused bets above return a null
    // value instead.
    EXPECT_EQ(bets[0].value("requestId", ""), id.asString());
    EXPECT_EQ(bets[0].value("params", json()),
              json({{"game_code", "taixiu"}, {"currency_type", "money"}, {"room_id", kTaixiuTable}, {"bet_code", "xiu"},
                    {"bet", 5000}}));
    ASSERT_EQ(peer.getSentRequests("taixiu_history").size(), 1u);
    EXPECT_EQ(peer.getSentRequests("taixiu_bet_history")[0].value("params", json()), json({{"currency_type", "money"}}));
}
