/*
 * Feeds JSON sessions to a ZQXocdiaGame, by direct calls and by named pushes, and checks the state
 * and the delegate calls that follow. The round tests start from one helper-built session, so
 * their expected numbers trace back to its bet strings: players 7 and 8 hold 1500 and 100, and the
 * entry under key 0 goes to aggregatePlayer as 200. The delegate turns the model into text during
 * each call, which lets a test tell the state at notification from the state after it. The other
 * tests cover joining a room, outgoing requests and chip values per bet level.
 */
#include "games/common/BetTableGameFixture.h"

#include "games/xocdia/ZQXocdiaGame.h"
#include "games/xocdia/ZQXocdiaGameDelegate.h"
#include "support/NodeQueries.h"

#include <algorithm>
#include <functional>
#include <map>

namespace {

// Room id given to the fixture and expected back as room_id in requests. Rooms that tests open
// themselves use other ids, 41 and 77.
constexpr int32_t kTable = 40;

// Writes each call with what the model holds at that moment.
class RecordingDelegate : public ZQXocdiaGameDelegate {
public:
    void xocdiaGameDidStart(ZQXocdiaGame* game) override { write("start", game); }
    void xocdiaGameDidChange(ZQXocdiaGame* game) override { write("change", game); }
    void xocdiaGameDidFinish(ZQXocdiaGame* game) override { write("finish", game); }

    // One line per call in arrival order, so comparing the whole vector also fails on an extra or
    // repeated call.
    std::vector<std::string> calls;

private:
    // Only players is walked, so aggregatePlayer never shows up in a line. A record without a
    // result leaves nothing before the slash: player 8 with 100 in chips reads 8:/100.
    void write(const char* what, ZQXocdiaGame* game) {
        std::string line = std::string(what) + " roll=" + game->roll;
        for (ZQXocdiaPlayer* record : game->players) {
            line += " " + std::to_string(record->getPlayerId()) + ":" + record->getResult().asString() + "/" +
                    std::to_string(record->getChipData()->getTotalBet());
        }
        calls.push_back(line);
    }
};

// Full session from which tests erase or overwrite keys. Chip strings are value:count pairs split
// by semicolons, so 500:1;1000:1 totals 1500 and 100:2 totals 200. Player 8 has chips but no
// result entry, which covers a listed player without a result.
json session(const char* phase) {
    // In these braces a list whose items are all pairs starting with a string becomes a JSON
    // object; any other list, such as the rolls or the ids, becomes an array.
    return {{"roll", "4h"},
            {"binary_roll", "1_1_1_1"},
            {"odd_count", 3},
            {"even_count", 5},
            {"last_rolls", {"1h3t", "2h2t"}},
            {"phase", phase},
            {"seconds_until_next_phase", 12},
            {"players_id", {7, 8}},
            {"bet_data",
             {{"total", {{"e", 1500}, {"o", 200}}},
              {"sell_bet_code", {{"o", 200}}},
              {"player_data", {{"0", {{"o", "100:2"}}}, {"7", {{"e", "500:1;1000:1"}}}, {"8", {{"4h", "100:1"}}}}}}},
            {"result_data", {{"7", {{"change", 900}, {"result", "win"}, {"total_gain", 1000}}}}}};
}

class XocdiaGameTest : public BetTableGameTest<ZQXocdiaGame, RecordingDelegate> {
protected:
    // The same code is the prefix of the pushed event names and the game_code expected in
    // requests.
    XocdiaGameTest() : BetTableGameTest("xocdia", kTable) {}
};

}  // namespace

TEST_F(XocdiaGameTest, StartsWithItsIdentityAndAnEmptyRound) {
    // Its name, icon and turn time: the game manager's identity table (EachGameObjectCarriesItsIdentity).
    EXPECT_EQ(game->getRuleShortText().asString(), "Xóc đĩa");
    EXPECT_EQ(game->getBgFileName().asString(), "icon/roulette_bg.png");
    EXPECT_EQ(game->aggregatePlayer->getPlayerId(), 0);
    EXPECT_TRUE(game->players.empty());
    EXPECT_EQ(game->roll, "");
    // Fatal on failure, because the next check dereferences the pointer.
    ASSERT_NE(game->getBetState(), nullptr);
    EXPECT_TRUE(game->getBetState()->totals.empty());
}

// The event name carries the currency: money reaches game, test_money reaches other.
TEST_F(XocdiaGameTest, AChangePushFillsTheRoundForItsOwnCurrencyOnly) {
    push("xocdia_money_change_game_session", session("bet_phase"));
    EXPECT_EQ(delegate.calls, std::vector<std::string>{"change roll=4h 7:win/1500 8:/100"});
    EXPECT_EQ(game->binaryRoll, "1_1_1_1");
    EXPECT_EQ(game->oddCount, 3);
    EXPECT_EQ(game->evenCount, 5);
    EXPECT_EQ(game->lastRolls, (std::vector<std::string>{"1h3t", "2h2t"}));
    EXPECT_EQ(game->phase, "bet_phase");
    EXPECT_DOUBLE_EQ(game->getSecondsToDisplay(), 12);
    EXPECT_EQ(game->getBetState()->totals, (std::map<std::string, int64_t>{{"e", 1500}, {"o", 200}}));
    EXPECT_EQ(game->getBetState()->sellBetCodes, (std::map<std::string, int64_t>{{"o", 200}}));
    // Comes from 100:2 under key 0. That entry makes no player record, hence the null for
    // getPlayer(0) below.
    EXPECT_EQ(game->aggregatePlayer->getChipData()->getTotalBet(), 200);
    ZQXocdiaPlayer* seven = game->getPlayer(7);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->getChange(), 900);
    EXPECT_EQ(seven->getTotalGain(), 1000);
    EXPECT_TRUE(seven->getHasResult());
    EXPECT_FALSE(game->getPlayer(8)->getHasResult());
    EXPECT_EQ(game->getPlayer(0), nullptr);

    EXPECT_TRUE(other->players.empty());
    EXPECT_EQ(other->roll, "");
    push("xocdia_test_money_change_game_session", session("bet_phase"));
    EXPECT_EQ(other->getPlayer(7)->getChipData()->getTotalBet(), 1500);
    // Still one call, so the push for the other currency did not notify this delegate.
    EXPECT_EQ(delegate.calls.size(), 1u);
}

// A missing key and an empty value differ: without last_rolls, players_id or result_data the old
// values stay, while an empty list clears. A missing bet_data is the exception and clears totals,
// sales and chips.
TEST_F(XocdiaGameTest, OptionalMembersKeepOrClearAsTheSessionSays) {
    game->updateSession(session("bet_phase"));
    // The edit works on a copy of the full session, and the check runs after that copy has been
    // applied on top of the full one.
    struct Case {
        const char* name;
        std::function<void(json&)> edit;
        std::function<void(ZQXocdiaGame*)> check;
    };
    const Case cases[] = {
        {"no last rolls keeps them", [](json& s) { s.erase("last_rolls"); },
         [](ZQXocdiaGame* g) { EXPECT_EQ(g->lastRolls.size(), 2u); }},
        {"an empty last rolls empties them", [](json& s) { s["last_rolls"] = json::array(); },
         [](ZQXocdiaGame* g) { EXPECT_TRUE(g->lastRolls.empty()); }},
        {"no players_id keeps the records", [](json& s) { s.erase("players_id"); },
         [](ZQXocdiaGame* g) { EXPECT_EQ(g->players.size(), 2u); }},
        {"a players_id without 8 drops his record",
         [](json& s) { s["players_id"] = {7, 9}; },
         [](ZQXocdiaGame* g) {
             // A failed ASSERT leaves only this lambda, so at() is not reached and the loop goes
             // on to the next case.
             ASSERT_EQ(g->players.size(), 2u);
             EXPECT_EQ(g->players.at(0)->getPlayerId(), 7);
             EXPECT_EQ(g->players.at(1)->getPlayerId(), 9);
             EXPECT_EQ(g->getPlayer(8), nullptr);
         }},
        {"an empty players_id drops all", [](json& s) { s["players_id"] = json::array(); },
         [](ZQXocdiaGame* g) { EXPECT_TRUE(g->players.empty()); }},
        {"no key 0 clears the other players' chips", [](json& s) { s["bet_data"]["player_data"].erase("0"); },
         [](ZQXocdiaGame* g) {
             EXPECT_TRUE(g->aggregatePlayer->getChipData()->chips.empty());
             EXPECT_EQ(g->getPlayer(7)->getChipData()->getTotalBet(), 1500);
         }},
        {"no bet data empties totals, sales and every chip", [](json& s) { s.erase("bet_data"); },
         [](ZQXocdiaGame* g) {
             EXPECT_TRUE(g->getBetState()->totals.empty());
             EXPECT_TRUE(g->getBetState()->sellBetCodes.empty());
             EXPECT_TRUE(g->aggregatePlayer->getChipData()->chips.empty());
             for (ZQXocdiaPlayer* r : g->players) EXPECT_TRUE(r->getChipData()->chips.empty());
         }},
        {"no result keeps the result", [](json& s) { s.erase("result_data"); },
         [](ZQXocdiaGame* g) { EXPECT_TRUE(g->getPlayer(7)->getHasResult()); }},
        {"start phase resets the listed records, not the others' chips",
         [](json& s) {
             // The result and the bets of 7 must go from the session too, or they would fill the
             // record again: in the finish test a start push carrying both still gives 7:win/1500.
             // Key 0 stays in, so the others keep 200.
             s["phase"] = "start_phase";
             s.erase("result_data");
             s["bet_data"]["player_data"].erase("7");
         },
         [](ZQXocdiaGame* g) {
             EXPECT_FALSE(g->getPlayer(7)->getHasResult());
             EXPECT_EQ(g->getPlayer(7)->getResult().asString(), "");
             EXPECT_EQ(g->getPlayer(7)->getChipData()->getTotalBet(), 0);
             EXPECT_EQ(g->aggregatePlayer->getChipData()->getTotalBet(), 200);
         }},
        {"wrong types apply nothing harmful",
         [](json& s) {
             s["roll"] = 5;
             // Only the integer 7 yields a record; the text, the null and the fraction are
             // skipped.
             s["players_id"] = {"7", nullptr, 8.5, 7};
             s["bet_data"] = {{"total", {{"e", "x"}}}, {"player_data", "nope"}};
             // Text in place of an object leaves the result of the preceding full session, so 7
             // still has one below.
             s["result_data"] = {{"7", "win"}};
             s["seconds_until_next_phase"] = "soon";
         },
         [](ZQXocdiaGame* g) {
             EXPECT_EQ(g->roll, "");
             ASSERT_EQ(g->players.size(), 1u);
             // at() throws on an absent key, so this also shows that the entry exists, with 0 for
             // the unreadable amount.
             EXPECT_EQ(g->getBetState()->totals.at("e"), 0);
             EXPECT_TRUE(g->getPlayer(7)->getChipData()->chips.empty());
             EXPECT_TRUE(g->getPlayer(7)->getHasResult());
             EXPECT_DOUBLE_EQ(g->getSecondsToDisplay(), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the full session back whatever the former case left; after the list of 7 and 9, for
        // example, 8 returns. The bare array between the two is a session that is not an object.
        game->updateSession(session("bet_phase"));
        game->updateSession(json::array());
        game->updateSession(session("bet_phase"));
        json edited = session("bet_phase");
        c.edit(edited);
        game->updateSession(edited);
        c.check(game);
    }
}

// The recorded finish line still has roll, result and chips, while the game has lost them right
// after the push: the delegate must be called before the reset.
TEST_F(XocdiaGameTest, AFinishPushShowsTheLastSessionThenResetsTheRound) {
    push("xocdia_money_start_game_session", session("start_phase"));
    push("xocdia_money_finish_game_session", session("result_phase"));
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"start roll=4h 7:win/1500 8:/100",
                                                        "finish roll=4h 7:win/1500 8:/100"}));
    EXPECT_EQ(game->roll, "");
    EXPECT_TRUE(game->lastRolls.empty());
    EXPECT_TRUE(game->aggregatePlayer->getChipData()->chips.empty());
    for (ZQXocdiaPlayer* record : game->players) {
        EXPECT_TRUE(record->getChipData()->chips.empty());
        EXPECT_FALSE(record->getHasResult());
    }
    // The reset is partial: phase, binary roll and counts outlive it.
    EXPECT_EQ(game->phase, "result_phase");
    EXPECT_EQ(game->binaryRoll, "1_1_1_1");
    EXPECT_EQ(game->oddCount, 3);
    EXPECT_DOUBLE_EQ(game->getSecondsUntilGameEnd(), 0);
    EXPECT_EQ(logLines(), std::vector<std::string>{"=== kết thúc ván ==="});

    // The next round may bring the very same chips again.
    push("xocdia_money_change_game_session", session("bet_phase"));
    // Were equal chip text skipped as unchanged, the total would stay at 0 here.
    EXPECT_EQ(game->getPlayer(7)->getChipData()->getTotalBet(), 1500);
    EXPECT_EQ(game->aggregatePlayer->getChipData()->getTotalBet(), 200);
}

TEST_F(XocdiaGameTest, SessionPushesWithoutACurrentRoomAreIgnored) {
    // With no current room both pushes must be dropped before any record is built or the delegate
    // is called.
    manager->setCurrentRoom(nullptr);
    push("xocdia_money_change_game_session", session("bet_phase"));
    push("xocdia_money_finish_game_session", session("bet_phase"));
    EXPECT_TRUE(delegate.calls.empty());
    EXPECT_TRUE(game->players.empty());
}

TEST_F(XocdiaGameTest, RoomDataAppliesOrClearsTheRound) {
    engine::RefPtr<ZQRoom> room = ZQRoom::create(game);
    room->updateWithData({{"id", 41}, {"session", session("bet_phase")}});
    EXPECT_EQ(game->getPlayer(7)->getChipData()->getTotalBet(), 1500);
    // No session and not playing clears the round but keeps the record of 7, which the last check
    // dereferences.
    room->updateWithData({{"id", 41}, {"is_playing", false}});
    EXPECT_EQ(game->roll, "");
    EXPECT_TRUE(game->getPlayer(7)->getChipData()->chips.empty());
}

// One push has to make room 77 current, hand its session to the existing game and bring up a table
// scene.
TEST_F(XocdiaGameTest, JoinAsOwnerOpensTheNamedRoomOnce) {
    runLobby();
    observe("A");
    json roomData = {{"id", 77}, {"game_code", "xocdia"}, {"currency_type", "money"}, {"session", session("bet_phase")}};
    push("xocdia_join_as_owner", {{"room_data", roomData}});
    step();
    ASSERT_NE(manager->getCurrentRoom(), nullptr);
    EXPECT_EQ(manager->getCurrentRoom()->getId(), 77);
    EXPECT_EQ(manager->getCurrentRoom()->getGame(), game);
    EXPECT_EQ(game->getPlayer(7)->getChipData()->getTotalBet(), 1500);
    // An exact count, so joining twice for the same push fails as well.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "A join xocdia/money room 77"), 1);
    EXPECT_NE(tableOf(engine::Director::getInstance()->getRunningScene()), nullptr);
}

TEST_F(XocdiaGameTest, JoinAsOwnerWithAnErrorShowsItAndChangesNothing) {
    runLobby();
    // Carries an error and room data together; the error wins, and the fixture's room stays
    // current instead of 78.
    push("xocdia_join_as_owner", {{"error", "không đủ tiền"}, {"room_data", {{"id", 78}}}});
    step();
    EXPECT_EQ(manager->getCurrentRoom(), table.get());
    ASSERT_NE(ZQMessageManager::getInstance()->getBannerView(), nullptr);
    EXPECT_NE(testsupport::findContainingText(testsupport::currentScene(), "không đủ tiền"), nullptr);
}

TEST_F(XocdiaGameTest, RequestsCarryTheGameAndRoom) {
    game->reuseOldBet(table.get(), nullptr, nullptr);
    game->doubleOldBet(table.get(), nullptr, nullptr);
    game->getMorePlayersList(table.get(), nullptr, nullptr);
    // The requests are read from the receiving peer, so it has to finish its work first.
    peer.waitIdle();
    for (const char* name : {"xocdia_reuse", "xocdia_double_reuse", "xocdia_get_more_players_list"}) {
        SCOPED_TRACE(name);
        std::vector<json> sent = peer.getSentRequests(name);
        ASSERT_EQ(sent.size(), 1u);
        // Compares the whole object, so an extra parameter fails too.
        EXPECT_EQ(sent[0]["params"], (json{{"game_code", "xocdia"}, {"currency_type", "money"}, {"room_id", kTable}}));
    }
    EXPECT_TRUE(game->reuseOldBet(nullptr, nullptr, nullptr).isNull());
}

TEST_F(XocdiaGameTest, ChipValuesFollowTheBetLevelOrTheFirst) {
    // Before any bet data there is no first entry to fall back on.
    EXPECT_TRUE(game->getChipValuesForMinBet(100).empty());
    game->updateData({{"bet_data",
                       {{{"min_bet", 100}, {"chip_values", {100, 500}}, {"default_max_number_of_players", 6},
                         {"max_number_of_players_list", {4, 6}}},
                        {{"min_bet", 1000}, {"chip_values", {1000, 5000}}}}}});
    EXPECT_EQ(game->getChipValuesForMinBet(1000), (std::vector<int64_t>{1000, 5000}));
    // No entry has a minimum bet of 7, so the first one, for 100, supplies the values.
    EXPECT_EQ(game->getChipValuesForMinBet(7), (std::vector<int64_t>{100, 500}));
    EXPECT_EQ(game->getBetEntry(100)->getDefaultNumberOfPlayers(), 6);
    EXPECT_EQ(game->getBetEntry(100)->maxNumberOfPlayersList, (std::vector<int32_t>{4, 6}));
}
