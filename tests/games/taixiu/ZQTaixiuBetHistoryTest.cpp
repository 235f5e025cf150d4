/*
 * Feeds JSON answers to a ZQTaixiuBetHistory and checks the round, date, dice, sum and bets it
 * gives for the round it currently points at. Each test builds its own history, calls setData
 * first and then steps with showPreviousRound and showNextRound, since the getters read the
 * selected round. Rounds come from roundOf, and namesOf flattens the bet lists so they compare as
 * short strings.
 */
#include "games/taixiu/ZQTaixiuBetHistory.h"

#include "util/ZQUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using nlohmann::json;

namespace {

// The roll, players and bets go in unchecked, so a test can pass too few faces, huge faces or
// malformed bets. The creation time is the same for each round.
json roundOf(int64_t id, const char* roll, const json& players, const json& bets) {
    return {{"id", id},
            {"created_at", "2026-12-20T08:05:00Z"},
            {"match_data", {{"binary_roll", roll}, {"results", players}, {"bet_data", bets}}}};
}

// A missing member falls back to "" or 0, so an incomplete entry shows as ":0" in a failed
// comparison.
std::vector<std::string> namesOf(const json& entries) {
    std::vector<std::string> names;
    for (const json& entry : entries) {
        names.push_back(entry.value("username", "") + ":" + std::to_string(entry.value("bet", 0LL)));
    }
    return names;
}

}  // namespace

TEST(TaixiuBetHistoryTest, AnEmptyAnswerShowsNoRound) {
    // The shapes are an empty list, no "results" at all, an answer that is not an object, and
    // "results" as a number. Each must count as zero rounds.
    for (const json& answer : {json{{"results", json::array()}}, json::object(), json("x"), json{{"results", 4}}}) {
        ZQTaixiuBetHistory history;
        history.setData(answer);
        EXPECT_EQ(history.getRoundCount(), 0u);
        EXPECT_FALSE(history.hasPreviousRound());
        EXPECT_FALSE(history.hasNextRound());
        EXPECT_FALSE(history.showPreviousRound());
        EXPECT_EQ(history.getRoundText(), "");
        EXPECT_EQ(history.getDateText(), "");
        EXPECT_TRUE(history.getDice().empty());
        EXPECT_EQ(history.getTotalText(), "");
        EXPECT_TRUE(history.getTaiBets().empty());
        EXPECT_TRUE(history.getXiuBets().empty());
    }
}

TEST(TaixiuBetHistoryTest, RoundsStepFromTheFirstMemberAndBack) {
    ZQTaixiuBetHistory history;
    // Index 0 is shown first and "previous" moves to a higher index, here from id 30 down to 28.
    history.setData({{"results", {roundOf(30, "1_2_3", json::array(), json::array()),
                                  roundOf(29, "6_6_5", json::array(), json::array()),
                                  roundOf(28, "4_4", json::array(), json::array())}}});
    EXPECT_EQ(history.getRoundCount(), 3u);
    EXPECT_EQ(history.getRoundText(), "Phiên #30");
    EXPECT_EQ(history.getDice(), (std::vector<int64_t>{1, 2, 3}));
    EXPECT_EQ(history.getTotalText(), "6");
    // The expected text goes through the same helpers, so this checks which time is shown and not
    // how it is formatted.
    EXPECT_EQ(history.getDateText(),
              ZQUtils::formatTimeShowDateTime(ZQUtils::timeFromUTCDateStringFromServer("2026-12-20T08:05:00Z")));
    EXPECT_TRUE(history.hasPreviousRound());
    EXPECT_FALSE(history.hasNextRound());

    EXPECT_TRUE(history.showPreviousRound());
    EXPECT_EQ(history.getTotalText(), "17");
    EXPECT_TRUE(history.showPreviousRound());
    EXPECT_EQ(history.getRoundIndex(), 2u);
    EXPECT_EQ(history.getRoundText(), "Phiên #28");
    // A roll of two faces shows no dice and no sum.
    EXPECT_TRUE(history.getDice().empty());
    EXPECT_EQ(history.getTotalText(), "");
    EXPECT_FALSE(history.hasPreviousRound());
    EXPECT_TRUE(history.hasNextRound());
    // A refused step must leave the index at 2, or the next step would not land on round 29.
    EXPECT_FALSE(history.showPreviousRound());

    EXPECT_TRUE(history.showNextRound());
    EXPECT_EQ(history.getRoundText(), "Phiên #29");
}

TEST(TaixiuBetHistoryTest, FacesAtTheLimitsSumToTheLimitInsteadOfWrappingAround) {
    ZQTaixiuBetHistory history;
    // The second face already takes the sum past an end of the int64 range. Signed overflow is
    // undefined in C++, so the sum has to stop at the limit before adding.
    history.setData({{"results", {roundOf(1, "9223372036854775807_9223372036854775807_6", json::array(), json::array()),
                                  roundOf(2, "-9223372036854775808_-1_-1", json::array(), json::array())}}});
    EXPECT_EQ(history.getTotalText(), "9223372036854775807");
    ASSERT_TRUE(history.showPreviousRound());
    EXPECT_EQ(history.getTotalText(), "-9223372036854775808");
}

TEST(TaixiuBetHistoryTest, BetsAreListedBySideWithTheBettorsNames) {
    const json players = {{{"id", 42}, {"username", "lan"}},
                          {{"id", 100}, {"username", "minh"}},
                          {{"id", 99}, {"username", "an"}},
                          {{"id", 5}, {"username", nullptr}},
                          {{"id", 6}, {"username", ""}}};
    // "0042" has to match id 42 as a number. Player 7 is not among the players, 5 and 6 have no
    // usable name, and stakes of 0, -3 or "many" do not count, so none of these gives an entry;
    // "chan" is neither side.
    const json bets = {
        {{"0042", {{"tai", 500}, {"xiu", 200}}}, {"99", {{"tai", 300}}}, {"100", {{"tai", 700}, {"chan", 9}}}},
        {{"5", {{"tai", 100}}}, {"6", {{"xiu", 100}}}, {"7", {{"tai", 100}}}, {"99", {{"xiu", 0}, {"tai", -3}}}},
        "not an object",
        {{"42", "not sides"}, {"100", {{"xiu", "many"}}}},
    };
    ZQTaixiuBetHistory history;
    history.setData({{"results", {roundOf(1, "2_3_4", players, bets)}}});
    EXPECT_EQ(history.getRoundPlayers().size(), 4u);
    // Player ids in text order within one object: "0042", "100", "99".
    EXPECT_EQ(namesOf(history.getTaiBets()), (std::vector<std::string>{"lan:500", "minh:700", "an:300"}));
    EXPECT_EQ(namesOf(history.getXiuBets()), (std::vector<std::string>{"lan:200"}));
    EXPECT_EQ(history.getTaiBets()[0], json({{"id", 42}, {"username", "lan"}, {"bet", 500}, {"code", "tai"}}));

    // The object form of "bet_data" is read member by member in the same way.
    history.setData({{"results", {roundOf(2, "1_1_1", players, {{"a", {{"99", {{"xiu", 50}}}}}})}}});
    // A second setData replaces the first round's bets, so nothing of the Tài list remains.
    EXPECT_EQ(namesOf(history.getXiuBets()), (std::vector<std::string>{"an:50"}));
    EXPECT_TRUE(history.getTaiBets().empty());
}

TEST(TaixiuBetHistoryTest, AMalformedRoundShowsWhatItCarries) {
    ZQTaixiuBetHistory history;
    // Entries that cannot be read still count as rounds, so stepping passes over them like others.
    history.setData({{"results", {json("round"), {{"id", "x"}, {"match_data", 3}}}}});
    EXPECT_EQ(history.getRoundCount(), 2u);
    EXPECT_EQ(history.getRoundText(), "");
    EXPECT_TRUE(history.showPreviousRound());
    EXPECT_EQ(history.getRoundText(), "");
    EXPECT_EQ(history.getDateText(), "");
    EXPECT_TRUE(history.getDice().empty());
}
