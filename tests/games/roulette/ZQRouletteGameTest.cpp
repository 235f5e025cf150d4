/*
 * Feeds JSON round states to a roulette game model and checks what it keeps, reports, logs and
 * requests. States go in either as a named push, which must first be matched to a game and needs a
 * current room, or straight through updateSession, which skips that routing and is used where only
 * the resulting model matters. Most cases start from the open round of betting() and alter a few
 * members. A recorder turns delegate calls into text while they run, so a test can compare what
 * the listener saw with what the model holds afterwards.
 */
#include "games/common/BetTableGameFixture.h"

#include "games/roulette/ZQRouletteGame.h"
#include "games/roulette/ZQRouletteGameDelegate.h"

namespace {

// The state is written down inside the callback because a finish push resets the model right after
// it: the recorded line still says roll=0 while game->roll is already empty.
class RecordingDelegate : public ZQRouletteGameDelegate {
public:
    void rouletteGameDidStart(ZQRouletteGame* game) override { write("start", game); }
    void rouletteGameDidChange(ZQRouletteGame* game) override { write("change", game); }
    void rouletteGameDidFinish(ZQRouletteGame* game) override { write("finish", game); }
    std::vector<std::string> calls;

private:
    void write(const char* what, ZQRouletteGame* game) {
        // With no roll yet, nothing follows the equals sign, and a player without a result adds
        // nothing after his colon, so an open round reads "start roll= 1: 2:".
        std::string line = std::string(what) + " roll=" + game->roll;
        for (ZQRoulettePlayer* player : game->players) {
            line += " " + std::to_string(player->getPlayerId()) + ":" + player->getResult().asString();
        }
        calls.push_back(line);
    }
};

// An open round: the roll is empty and 14 seconds remain. Chips are keyed by player id, then by
// stake, with a list of bet codes: player 1 has 100 on 17, player 2 has 50 on red and 50 on 0.
json betting() {
    return {{"roll", ""},
            {"duration_utils_end_game", 14},
            {"chip_data", {{"1", {{"100", {"17"}}}}, {"2", {{"50", {"red", "0"}}}}}},
            {"last_rolls", {"3", "17"}},
            {"players_id", {1, 2}},
            {"ready_data", {{"1", true}, {"2", false}}}};
}

class RouletteGameTest : public BetTableGameTest<ZQRouletteGame, RecordingDelegate> {
protected:
    // 60 is the room id that the bet requests must carry further down.
    RouletteGameTest() : BetTableGameTest("roulette", 60) {}
};

}  // namespace

TEST_F(RouletteGameTest, StartsWithNoPlayersAndNoChipValues) {
    // Its name, icon and turn time: the game manager's identity table (EachGameObjectCarriesItsIdentity).
    EXPECT_TRUE(game->players.empty());
    EXPECT_TRUE(game->getChipValuesForMinBet(100).empty());
}

TEST_F(RouletteGameTest, ABettingStateFillsPlayersChipsAndMarks) {
    push("roulette_money_start_game_session", betting());
    EXPECT_EQ(delegate.calls, std::vector<std::string>{"start roll= 1: 2:"});
    EXPECT_DOUBLE_EQ(game->getSecondsUntilGameEnd(), 14);
    EXPECT_EQ(game->lastRolls, (std::vector<std::string>{"3", "17"}));
    ASSERT_EQ(game->players.size(), 2u);
    EXPECT_EQ(game->getPlayer(1)->getChipData()->getTotalBet(), 100);
    // One stake on two codes makes two entries, since an entry is one bet and not one stake.
    EXPECT_EQ(game->getPlayer(2)->getChipData()->entries.size(), 2u);
    EXPECT_TRUE(game->getPlayer(1)->getIsReady());
    EXPECT_FALSE(game->getPlayer(2)->getIsReady());
    // The round's remaining seconds become the turn time even of a player who is not ready.
    EXPECT_DOUBLE_EQ(game->getPlayer(2)->getTurnTime(), 14);
    EXPECT_TRUE(other->players.empty());
    EXPECT_TRUE(logLines().empty());
}

TEST_F(RouletteGameTest, APlayersListKeepsPlacesAppendsAndRemoves) {
    game->updateSession(betting());
    json next = betting();
    // Player 1 comes second in the new list but keeps his first place; 3 is appended and 2, who is
    // missing, is removed.
    next["players_id"] = {3, 1};
    next["duration_utils_end_game"] = 6;
    next["chip_data"] = {{"3", {{"10", {"5"}}}}};
    // Taken before the update so that the comparison below proves the same player object is kept,
    // not an equal new one.
    ZQRoulettePlayer* one = game->getPlayer(1);
    game->updateSession(next);
    ASSERT_EQ(game->players.size(), 2u);
    EXPECT_EQ(game->players.at(0), one);
    EXPECT_EQ(game->players.at(1)->getPlayerId(), 3);
    EXPECT_EQ(game->getPlayer(2), nullptr);
    EXPECT_DOUBLE_EQ(one->getTurnTime(), 6);
    EXPECT_DOUBLE_EQ(game->getPlayer(3)->getTurnTime(), 6);
    // No member for player 1 now: his chips are gone.
    EXPECT_TRUE(one->getChipData()->entries.empty());
    EXPECT_EQ(game->getPlayer(3)->getChipData()->getTotalBet(), 10);
}

TEST_F(RouletteGameTest, ARollClosesBettingLogsAndKeepsTheChips) {
    game->updateSession(betting());
    json rolled = betting();
    rolled["roll"] = "17";
    // Once a roll is present, empty chip data must not wipe the bets: player 1 still has his 100.
    // In an open round a missing member does clear them.
    rolled["chip_data"] = json::object();
    rolled["last_rolls"] = {"17"};
    rolled["result_data"] = {{"1", {{"change", 3500}, {"result", "win"}, {"total_gain", 3600}, {"gain_result", "win"}}},
                             {"2", json::object()}};
    push("roulette_money_change_game_session", rolled);
    EXPECT_EQ(game->roll, "17");
    // The state still says 14 seconds, but a roll ends the betting, so nothing is left to count
    // down.
    EXPECT_DOUBLE_EQ(game->getSecondsUntilGameEnd(), 0);
    EXPECT_EQ(logLines(), std::vector<std::string>{"Quay số: 17"});
    EXPECT_EQ(game->getPlayer(1)->getChipData()->getTotalBet(), 100);
    EXPECT_EQ(game->lastRolls, std::vector<std::string>{"17"});
    EXPECT_EQ(game->getPlayer(1)->getChange(), 3500);
    EXPECT_EQ(game->getPlayer(1)->getGainResult().asString(), "win");
    EXPECT_TRUE(game->getPlayer(1)->getHasResult());
    // An empty result object counts as no result.
    EXPECT_FALSE(game->getPlayer(2)->getHasResult());
}

TEST_F(RouletteGameTest, AFinishPushShowsTheResultsThenResets) {
    game->updateSession(betting());
    json rolled = betting();
    rolled["roll"] = "0";
    rolled["result_data"] = {{"2", {{"change", 100}, {"result", "win"}, {"total_gain", 150}, {"gain_result", "win"}}}};
    push("roulette_money_finish_game_session", rolled);
    EXPECT_EQ(delegate.calls, std::vector<std::string>{"finish roll=0 1: 2:win"});
    // The reset follows the delegate call and clears roll, history, results and chips, while the
    // players stay.
    EXPECT_EQ(game->roll, "");
    EXPECT_TRUE(game->lastRolls.empty());
    for (ZQRoulettePlayer* player : game->players) {
        EXPECT_FALSE(player->getHasResult());
        EXPECT_TRUE(player->getChipData()->entries.empty());
    }
    EXPECT_EQ(game->players.size(), 2u);
    EXPECT_EQ(logLines(), (std::vector<std::string>{"Quay số: 0", "=== kết thúc ván ==="}));
}

TEST_F(RouletteGameTest, OnlyItsOwnPushesWithARoomChangeTheModel) {
    push("roulette_test_money_change_game_session", betting());
    EXPECT_EQ(other->players.size(), 2u);
    push("xocdia_money_change_game_session", betting());
    // The room stays unset for the last push, so even a push with this game's own name is ignored.
    manager->setCurrentRoom(nullptr);
    push("roulette_money_change_game_session", betting());
    EXPECT_TRUE(game->players.empty());
    EXPECT_TRUE(delegate.calls.empty());
}

TEST_F(RouletteGameTest, MalformedStatesApplyWhatTheyCan) {
    json bad = {{"roll", 17},
                {"duration_utils_end_game", "x"},
                {"chip_data", {{"1", "no"}}},
                {"players_id", {1, "2", nullptr}},
                {"ready_data", {{"1", "yes"}}},
                {"result_data", {{"1", {{"change", "lots"}}}}}};
    game->updateSession(bad);
    EXPECT_EQ(game->roll, "");
    // Of 1, "2" and null only the integer is taken as a player id.
    ASSERT_EQ(game->players.size(), 1u);
    EXPECT_TRUE(game->getPlayer(1)->getChipData()->entries.empty());
    EXPECT_FALSE(game->getPlayer(1)->getIsReady());
    // A result whose change is not a number still marks the player as having one, with a change of
    // 0.
    EXPECT_TRUE(game->getPlayer(1)->getHasResult());
    EXPECT_EQ(game->getPlayer(1)->getChange(), 0);
}

TEST_F(RouletteGameTest, BetsGoOutForTheCurrentRoom) {
    EXPECT_FALSE(game->addBet({"1", "2"}, 500, "", nullptr, nullptr).isNull());
    game->reuseOldBet(nullptr, nullptr);
    game->doubleReuseOldBet(nullptr, nullptr);
    peer.waitIdle();
    std::vector<json> bets = peer.getSentRequests("roulette_add_bet");
    ASSERT_EQ(bets.size(), 1u);
    // The numbers leave as one code, here 1 and 2 joined to "1;2", with the room's id.
    EXPECT_EQ(bets[0]["params"], (json{{"game_code", "roulette"}, {"currency_type", "money"}, {"room_id", 60},
                                       {"numbers_code", "1;2"}, {"bet", 500}, {"add_type", ""}}));
    const json plain = {{"game_code", "roulette"}, {"currency_type", "money"}, {"room_id", 60}};
    ASSERT_EQ(peer.getSentRequests("roulette_reuse").size(), 1u);
    EXPECT_EQ(peer.getSentRequests("roulette_reuse")[0]["params"], plain);
    ASSERT_EQ(peer.getSentRequests("roulette_double_reuse").size(), 1u);
    EXPECT_EQ(peer.getSentRequests("roulette_double_reuse")[0]["params"], plain);
    manager->setCurrentRoom(nullptr);
    // Without a room there is nothing to address the bet to, and the call returns a null value.
    EXPECT_TRUE(game->addBet({"1"}, 500, "", nullptr, nullptr).isNull());
}
