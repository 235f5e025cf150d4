/*
 * Drives the game's round model with server pushes and reads back its fields, its players and the
 * calls a recording delegate received. The base fixture puts the game's money room in place as the
 * current room, and the Xóc Đĩa model of the same currency stands beside it to show that neither
 * game takes in the other's pushes. One session serves the change, finish and join tests, so their
 * expected values all come from the same bets and result.
 */
#include "games/common/BetTableGameFixture.h"

#include "games/baucua/ZQBauCuaChip.h"
#include "games/baucua/ZQBauCuaGame.h"
#include "games/baucua/ZQBauCuaGameDelegate.h"
#include "games/baucua/ZQBauCuaPlayer.h"
#include "games/xocdia/ZQXocdiaGame.h"
#include "model/ZQLog.h"

#include <algorithm>

namespace {

// Writes down the roll, and at the finish also player 7's result, at the moment of the call. The
// model clears both after a finish, so reading them later would find nothing; "-" marks a finish
// without a record of player 7.
class RecordingDelegate : public ZQBauCuaGameDelegate {
public:
    void baucuaGameDidStart(ZQBauCuaGame* game) override { calls.push_back("start " + game->roll); }
    void baucuaGameDidChange(ZQBauCuaGame* game) override { calls.push_back("change " + game->roll); }
    void baucuaGameDidFinish(ZQBauCuaGame* game) override {
        ZQXocdiaPlayer* record = game->getPlayer(7);
        calls.push_back("finish " + game->roll + " " + (record ? record->getResult().asString() : "-"));
    }
    std::vector<std::string> calls;
};

// Both roll texts name the same dice: 0 is "bau" and 4 is "ga". Player 7 has 500 + 2 * 100 = 700
// on "bau", while the 100 on "ga" belongs to id 0 and is not in the totals, so a test can tell
// which member a value was read from.
json session(const char* phase) {
    return {{"roll", "bau_bau_ga"},
            {"binary_roll", "0_0_4"},
            {"phase", phase},
            {"seconds_until_next_phase", 9.5},
            {"last_rolls", {"cua_cua_cua"}},
            {"odd_count", 4},
            {"players_id", {7}},
            {"bet_data",
             {{"total", {{"bau", 700}}},
              {"sell_bet_code", {{"bau", 100}}},
              {"player_data", {{"0", {{"ga", "100:1"}}}, {"7", {{"bau", "500:1;100:2"}}}}}}},
            {"result_data", {{"7", {{"change", 1000}, {"result", "win"}, {"total_gain", 1200}}}}}};
}

class BauCuaGameTest : public BetTableGameTest<ZQBauCuaGame, RecordingDelegate> {
protected:
    BauCuaGameTest() : BetTableGameTest("baucua", 50) {}

    void SetUp() override {
        BetTableGameTest::SetUp();
        // The same currency is chosen on purpose: only the game's code in the event names then
        // separates the two models.
        xocdia = dynamic_cast<ZQXocdiaGame*>(manager->getGame("xocdia", "money"));
        ASSERT_NE(xocdia, nullptr);
    }

    ZQXocdiaGame* xocdia = nullptr;
};

}  // namespace

TEST_F(BauCuaGameTest, StartsWithItsIdentity) {
    // Its name, icon and turn time: the game manager's identity table (EachGameObjectCarriesItsIdentity).
    EXPECT_EQ(game->getSuperShortName().asString(), "Bầu Cua Tết");
    EXPECT_EQ(game->getBgFileName().asString(), "");
    // Id 0 is also the key of the aggregate bets in a session's player_data.
    EXPECT_EQ(game->aggregatePlayer->getPlayerId(), 0);
    EXPECT_NE(dynamic_cast<ZQBauCuaPlayer*>(game->aggregatePlayer), nullptr);
}

TEST_F(BauCuaGameTest, AChangePushFillsTheRoundAndReadsNoXocdiaMembers) {
    push("baucua_money_change_game_session", session("bet_phase"));
    EXPECT_EQ(delegate.calls, std::vector<std::string>{"change bau_bau_ga"});
    EXPECT_EQ(game->binaryRoll, "0_0_4");
    EXPECT_EQ(game->phase, "bet_phase");
    EXPECT_DOUBLE_EQ(game->getSecondsToDisplay(), 9.5);
    EXPECT_EQ(game->getBetState()->totals, (std::map<std::string, int64_t>{{"bau", 700}}));
    ZQXocdiaPlayer* seven = game->getPlayer(7);
    ASSERT_NE(seven, nullptr);
    EXPECT_NE(dynamic_cast<ZQBauCuaPlayer*>(seven), nullptr);
    // "500:1;100:2" holds two stacks: 1 * 500 + 2 * 100 = 700.
    EXPECT_EQ(seven->getChipData()->getTotalBetAtBetCode("bau"), 700);
    EXPECT_NE(dynamic_cast<ZQBauCuaChip*>(seven->getChipData()->chips.at(0)), nullptr);
    // The 100 comes from the "0" entry of player_data, so the aggregate player gets its chips from
    // there and not from the totals.
    EXPECT_EQ(game->aggregatePlayer->getChipData()->getTotalBet(), 100);
    EXPECT_EQ(seven->getChange(), 1000);
    // The Xóc Đĩa model of the same currency heard the push too and kept out of it.
    EXPECT_TRUE(xocdia->players.empty());
    EXPECT_TRUE(xocdia->lastRolls.empty());
}

TEST_F(BauCuaGameTest, XocdiaPushesLeaveTheBauCuaModelAlone) {
    push("xocdia_money_change_game_session", session("bet_phase"));
    // A failed join for the other game must not touch the current room either, which the last
    // check confirms.
    push("xocdia_join_as_owner", {{"error", "x"}});
    EXPECT_TRUE(delegate.calls.empty());
    EXPECT_TRUE(game->players.empty());
    EXPECT_EQ(manager->getCurrentRoom(), table.get());
}

TEST_F(BauCuaGameTest, AFinishPushShowsTheResultThenResetsTheRound) {
    push("baucua_money_finish_game_session", session("result_phase"));
    // The delegate still saw the roll and the win, so it is called before the reset that the next
    // checks find.
    EXPECT_EQ(delegate.calls, std::vector<std::string>{"finish bau_bau_ga win"});
    // The reset is partial: the roll, the chips and the players' results go, while the phase and
    // the binary roll keep the values of the push.
    EXPECT_EQ(game->roll, "");
    EXPECT_EQ(game->phase, "result_phase");
    EXPECT_EQ(game->binaryRoll, "0_0_4");
    EXPECT_TRUE(game->aggregatePlayer->getChipData()->chips.empty());
    EXPECT_TRUE(game->getPlayer(7)->getChipData()->chips.empty());
    EXPECT_FALSE(game->getPlayer(7)->getHasResult());
    ASSERT_EQ(table->getLogs().size(), 1u);
    EXPECT_EQ(table->getLogs().at(0)->getLog().asString(), "=== kết thúc ván ===");
}

TEST_F(BauCuaGameTest, JoinAsOwnerOpensTheBauCuaRoom) {
    // The lobby has to run and the observer has to listen before the push, or the join would be
    // missing from the journal.
    runLobby();
    observe("A");
    push("baucua_join_as_owner",
         {{"room_data", {{"id", 51}, {"game_code", "baucua"}, {"currency_type", "money"}, {"session", session("bet_phase")}}}});
    ASSERT_NE(manager->getCurrentRoom(), nullptr);
    EXPECT_EQ(manager->getCurrentRoom()->getId(), 51);
    // The session inside room_data fills the round at once, with no change push needed.
    EXPECT_EQ(game->roll, "bau_bau_ga");
    // Counts instead of searching, so a join reported twice fails as well. Room 51 differs from
    // the fixture's room 50, which shows that the room was really switched.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "A join baucua/money room 51"), 1);
}

TEST_F(BauCuaGameTest, ReuseGoesOutForTheRoom) {
    EXPECT_FALSE(game->reuseOldBet(table.get(), nullptr, nullptr).isNull());
    // The request reaches the peer some time after the call returns, so the count has to wait for
    // it.
    peer.waitIdle();
    EXPECT_EQ(peer.getSentRequests("baucua_reuse").size(), 1u);
    // Without a room the call returns null instead of a request.
    EXPECT_TRUE(game->reuseOldBet(nullptr, nullptr, nullptr).isNull());
}
