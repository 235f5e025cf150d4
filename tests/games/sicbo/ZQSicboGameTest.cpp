/*
 * Checks the Sic Bo game model without a screen, by feeding it JSON and reading its getters back.
 * Game records, session answers and spin answers go in by direct calls, while pushes and fetched
 * records travel through the game manager and the fixture's peer. The manager holds one model per
 * currency, and several tests check that data for one does not reach the other. Values build up
 * within a test, because absent or unusable members often leave the old value in place, so the
 * order of the calls matters.
 */
#include "support/GameManagerFixture.h"

#include "games/sicbo/ZQSicboGame.h"
#include "games/sicbo/ZQSicboGameDelegate.h"

#include <map>
#include <string>
#include <vector>

namespace {

// Counts notifications, which shows which currency's game was told of a change. The game is given
// a plain pointer to it, so it must be detached before it goes out of scope.
class CountingDelegate : public ZQSicboGameDelegate {
public:
    void gameDidChange(ZQSicboGame*) override { ++changes; }
    int changes = 0;
};

class SicboGameTest : public GameManagerTest {
protected:
    void SetUp() override {
        GameManagerTest::SetUp();
        // The cast gives null if the manager has no such game. A fatal failure in SetUp keeps the
        // test body from running, so the tests use game without checking it.
        game = dynamic_cast<ZQSicboGame*>(manager->getMinigame("sicbo", "money"));
        ASSERT_NE(game, nullptr);
    }

    ZQSicboGame* game = nullptr;
};

using Amounts = std::map<std::string, int64_t>;

}  // namespace

TEST_F(SicboGameTest, IdentityAndGameRecord) {
    EXPECT_EQ(game->getName().asString(), "SICBO");
    EXPECT_EQ(game->getGameCode().asString(), "sicbo");
    EXPECT_EQ(game->getMiniIconFile().asString(), "icon/sicbo_mini_icon.png");
    EXPECT_EQ(game->getCurrencyType(), "money");
    EXPECT_EQ(game->getBatchDownload(), nullptr);

    // An entry that is not a number is skipped and the rest of the list is kept: 1000, "x", 5000
    // becomes 1000, 5000.
    game->updateData({{"currency_type", "money"},
                      {"game_code", "sicbo"},
                      {"chip_values", {1000, "x", 5000}},
                      {"min_bet_jackpot", 20000}});
    EXPECT_EQ(game->getChipValues(), (std::vector<int64_t>{1000, 5000}));
    EXPECT_EQ(game->getMinBetJackpot(), 20000);

    // Each member here has the wrong kind, and the earlier values survive. A null chip list does
    // not clear the chips, whereas null stakes do clear the stakes in a session answer.
    game->updateData({{"currency_type", 4}, {"chip_values", nullptr}, {"min_bet_jackpot", "much"}});
    EXPECT_EQ(game->getCurrencyType(), "money");
    EXPECT_EQ(game->getChipValues(), (std::vector<int64_t>{1000, 5000}));
    EXPECT_EQ(game->getMinBetJackpot(), 20000);

    // A long list is kept whole.
    json chips = json::array();
    for (int i = 1; i <= 10000; ++i) chips.push_back(i);
    game->updateData({{"chip_values", chips}});
    ASSERT_EQ(game->getChipValues().size(), 10000u);
    EXPECT_EQ(game->getChipValues().back(), 10000);
}

TEST_F(SicboGameTest, TheGameRecordReachesTheModelOfItsCurrency) {
    // Forgets requests sent during set-up, so that only those of the fetch below are answered.
    peer.clearOutgoing();
    manager->fetchGames();
    for (const json& request : peer.getSentRequests("get_game")) {
        const json params = request.value("params", json());
        if (params.value("game_code", "") != "sicbo") continue;
        const bool money = params.value("currency_type", "") == "money";
        // The request id ties each answer to its request, and the two currencies get different
        // figures, so a record that reached the wrong model would show.
        answer(request.value("requestId", ""), {{"game_code", "sicbo"},
                                                {"currency_type", params.value("currency_type", "")},
                                                {"chip_values", money ? json{1000, 5000} : json{10}},
                                                {"min_bet_jackpot", money ? 300 : 3}});
    }
    auto* test = dynamic_cast<ZQSicboGame*>(manager->getMinigame("sicbo", "test_money"));
    EXPECT_EQ(game->getChipValues(), (std::vector<int64_t>{1000, 5000}));
    EXPECT_EQ(game->getMinBetJackpot(), 300);
    EXPECT_EQ(test->getChipValues(), (std::vector<int64_t>{10}));
    EXPECT_EQ(test->getCurrencyType(), "test_money");
}

TEST_F(SicboGameTest, SessionAnswersReplaceStakesAndPools) {
    // One answer and what the game must hold after it. The cases run in order on the same game, so
    // a row can expect values left by the row before.
    struct Case {
        json answer;
        Amounts bets;
        int64_t total;
        Amounts pools;
    };
    const Amounts pools = {{"grand", 900000}, {"mini", 1000}};
    // A usable object replaces the whole map. With tai 1000 and sum_9 500 held, the answer tai
    // "big", xiu 300 leaves only xiu and a total of 300: the bad entry is skipped and sum_9 is not
    // carried over. Empty containers and null clear the map, while a string or a number leaves it
    // alone.
    const Case cases[] = {
        {{{"bet_data", {{"tai", 1000}, {"sum_9", 500}}}, {"jackpot_data", {{"grand", 900000}, {"mini", 1000}}}},
         {{"tai", 1000}, {"sum_9", 500}}, 1500, pools},
        // Absent members and members of another kind keep what was held.
        {json::object(), {{"tai", 1000}, {"sum_9", 500}}, 1500, pools},
        {{{"bet_data", "all"}, {"jackpot_data", 12}}, {{"tai", 1000}, {"sum_9", 500}}, 1500, pools},
        {{{"bet_data", {{"tai", "big"}, {"xiu", 300}}}}, {{"xiu", 300}}, 300, pools},
        // Stakes and their sum pass the 32-bit range; a sum past the 64-bit one stops at its end.
        {{{"bet_data", {{"tai", 2000000000}, {"xiu", 2000000000}}}}, {{"tai", 2000000000}, {"xiu", 2000000000}},
         4000000000, pools},
        {{{"bet_data", {{"tai", INT64_MAX}, {"xiu", 5}}}}, {{"tai", INT64_MAX}, {"xiu", 5}}, INT64_MAX, pools},
        {{{"bet_data", json::object()}, {"jackpot_data", json::array()}}, {}, 0, {}},
        {{{"bet_data", {{"one_1", 5}}}, {"jackpot_data", {{"major", 7}}}}, {{"one_1", 5}}, 5, {{"major", 7}}},
        {{{"bet_data", nullptr}, {"jackpot_data", nullptr}}, {}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.dump());
        game->updateSessionData(c.answer);
        EXPECT_EQ(game->getBetData(), c.bets);
        EXPECT_EQ(game->getTotalBet(), c.total);
        EXPECT_EQ(game->getJackpotData(), c.pools);
    }
    // An answer that is not an object at all is tolerated and changes nothing; the total is still
    // 0 from the last case.
    game->updateSessionData(json("text"));
    EXPECT_EQ(game->getTotalBet(), 0);
}

TEST_F(SicboGameTest, SpinAnswerFillsTheResultAndTheFirstDieNamesTheTier) {
    const json tiers = {{"1", "mini"}, {"2", "minor"}, {"3", "major"}, {"4", "grand"}, {"5", "mini"}, {"6", "minor"}};
    // Staked first to show that a spin answer without bet_data leaves the total at 100.
    game->updateSessionData({{"bet_data", {{"tri_3", 100}}}});
    // The balance, roll win and jackpot win lie beyond the 32-bit range, so a narrower field would
    // cut them.
    game->updateResultData({{"will_claim_jackpot", true},
                            {"change", 2500},
                            {"money", 3000000000LL},
                            {"roll_win", 2600000000LL},
                            {"values", {3, 5, 1}},
                            {"total_jackpot_win", 5000000000LL},
                            {"jackpot", tiers},
                            {"jackpot_data", {{"major", 10}}}});
    EXPECT_TRUE(game->getWillClaimJackpot());
    EXPECT_EQ(game->getChange(), 2500);
    EXPECT_EQ(game->getMoney(), 3000000000LL);
    EXPECT_EQ(game->getRollWin(), 2600000000LL);
    EXPECT_EQ(game->getValues(), (std::vector<int>{3, 5, 1}));
    EXPECT_EQ(game->getTotalJackpotWin(), 5000000000LL);
    // The first die is 3, and "3" maps to major. The other dice, 5 and 1, would both have given
    // mini, so the check shows which die counts.
    EXPECT_EQ(game->getJackpotTier(), "major");
    EXPECT_EQ(game->getJackpotData(), (Amounts{{"major", 10}}));
    EXPECT_EQ(game->getTotalBet(), 100);

    // No jackpot won: no tier, whatever the faces map to.
    game->updateResultData({{"values", {3, 3, 3}}, {"total_jackpot_win", 0}, {"jackpot", tiers}});
    EXPECT_EQ(game->getJackpotTier(), "");

    // Fewer faces later: the older faces keep their tiers; a face without a tier names none.
    game->updateResultData({{"values", {4, 1, 1}}, {"total_jackpot_win", 10}, {"jackpot", {{"1", "grand"}}}});
    EXPECT_EQ(game->getFaceTiers().at("1"), "grand");
    EXPECT_EQ(game->getFaceTiers().at("6"), "minor");
    EXPECT_EQ(game->getJackpotTier(), "grand");
    // No face 7 was ever mapped, so there is no tier although the jackpot paid 10.
    game->updateResultData({{"values", {7, 1, 1}}, {"total_jackpot_win", 10}, {"jackpot", nullptr}});
    EXPECT_EQ(game->getJackpotTier(), "");
    // Without dice there is no first die to look up, and the tier is empty again.
    game->updateResultData({{"values", json::array()}, {"total_jackpot_win", 10}});
    EXPECT_EQ(game->getJackpotTier(), "");

    // The reset clears the stakes only; the result of the last roll can still be read afterwards.
    game->resetDataForGame();
    EXPECT_TRUE(game->getBetData().empty());
    EXPECT_EQ(game->getTotalBet(), 0);
    EXPECT_EQ(game->getRollWin(), 2600000000LL);
}

TEST_F(SicboGameTest, JackpotPushReachesOnlyItsCurrency) {
    auto* test = dynamic_cast<ZQSicboGame*>(manager->getMinigame("sicbo", "test_money"));
    ASSERT_NE(test, nullptr);
    CountingDelegate moneyDelegate;
    CountingDelegate testDelegate;
    game->setDelegate(&moneyDelegate);
    test->setDelegate(&testDelegate);
    // Gives the money game a pool that a misdirected push would overwrite. This direct update does
    // not notify the delegate, whose count is still 0 below.
    game->updateSessionData({{"jackpot_data", {{"grand", 5}}}});

    push("sicbo_jackpot_change", {{"currency_type", "test_money"}, {"jackpot_data", {{"grand", 77}}}});
    EXPECT_EQ(test->getJackpotData(), (Amounts{{"grand", 77}}));
    EXPECT_EQ(game->getJackpotData(), (Amounts{{"grand", 5}}));
    EXPECT_EQ(testDelegate.changes, 1);
    EXPECT_EQ(moneyDelegate.changes, 0);

    // An empty object is a real change: it clears the pools and notifies once. The jackpot_change
    // push that follows has another name and must be ignored; otherwise the pool would hold 1 and
    // the count would be 2.
    push("sicbo_jackpot_change", {{"currency_type", "money"}, {"jackpot_data", json::object()}});
    push("jackpot_change", {{"currency_type", "money"}, {"jackpot_data", {{"grand", 1}}}});
    EXPECT_TRUE(game->getJackpotData().empty());
    EXPECT_EQ(moneyDelegate.changes, 1);
    // Both delegates live on this test's stack, so the games must let go of them before it
    // returns.
    test->setDelegate(nullptr);
    game->setDelegate(nullptr);
}

TEST_F(SicboGameTest, ChipPictureOfAStake) {
    struct Case {
        std::vector<int64_t> chips;
        int64_t amount;
        const char* colour;
    };
    // The highest chip not above the stake picks the colour: 7000 falls between 5000 and 10000 and
    // gets the blue of 5000. A stake below the first chip is black, as is one from 500000 up. The
    // list has to ascend for this: 3000 against 5000, 1000 gives black, and so does an empty list.
    const std::vector<int64_t> ascending = {1000, 5000, 10000, 50000, 100000, 500000};
    const Case cases[] = {
        {ascending, 999, "black"},   {ascending, 1000, "red"},    {ascending, 7000, "blue"},
        {ascending, 10000, "yellow"}, {ascending, 50000, "green"}, {ascending, 100000, "purple"},
        {ascending, 500000, "black"}, {ascending, 2000000, "black"}, {{5000, 1000}, 3000, "black"},
        {{}, 1000, "black"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        json chips = c.chips;
        game->updateData({{"chip_values", chips}});
        EXPECT_EQ(game->getChipFileNameFromBetAmount(c.amount), std::string("icon/game/player_chip_") + c.colour + ".png");
    }
}

TEST_F(SicboGameTest, RequestsCarryTheCurrency) {
    // Null callbacks will do here, since only the outgoing requests are examined.
    game->addBet("sum_9", 5000, nullptr, nullptr);
    game->removeAllBet(nullptr, nullptr);
    game->reuse(nullptr, nullptr);
    game->doubleReuse(nullptr, nullptr);
    game->spin(nullptr, nullptr);
    game->ping(nullptr, nullptr);
    game->getHistory(nullptr, nullptr);
    // Lets the peer take in everything sent before its record is read.
    peer.waitIdle();
    const json currency = {{"currency_type", "money"}};
    // Returns the parameters only if the request went out exactly once. Otherwise it returns a
    // text such as "sent 2", which fails the comparison and shows the count.
    auto paramsOf = [this](const char* name) {
        std::vector<json> sent = peer.getSentRequests(name);
        return sent.size() == 1 ? sent[0].value("params", json()) : json("sent " + std::to_string(sent.size()));
    };
    EXPECT_EQ(paramsOf("sicbo_add_bet"), json({{"currency_type", "money"}, {"bet_code", "sum_9"}, {"amount", 5000}}));
    EXPECT_EQ(paramsOf("sicbo_spin"), json({{"currency_type", "money"}, {"geo_target", "1"}}));
    // These five carry the currency and nothing else; an extra member would fail the exact
    // comparison.
    for (const char* name : {"sicbo_remove_all_bet", "sicbo_reuse", "sicbo_double_reuse", "sicbo_ping", "sicbo_history"}) {
        EXPECT_EQ(paramsOf(name), currency) << name;
    }
}
