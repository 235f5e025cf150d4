/*
 * Checks which bet codes a roll of three dice wins, in what order they come back, and how codes
 * are turned into display text. A second statement of the winning rule, written as a yes-or-no
 * question per code, is compared with the real result over all 216 rolls. That comparison ignores
 * order, so a separate table of rolls fixes the sequence.
 */
#include "games/sicbo/ZQSicboLogic.h"

#include "engine/base/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// The winning rule written out code by code, independently of the board-lighting order.
bool wins(const std::string& code, int d1, int d2, int d3) {
    const int total = d1 + d2 + d3;
    // Triples lose both the small and the big bet, so this is worked out before either range is
    // tested.
    const bool triple = d1 == d2 && d2 == d3;
    auto shows = [&](int face) { return d1 == face || d2 == face || d3 == face; };
    auto count = [&](int face) { return (d1 == face) + (d2 == face) + (d3 == face); };
    // Sums 3 and 18 need no mention in the ranges, as they can arise from triples alone.
    if (code == "xiu") return !triple && total >= 4 && total <= 10;
    if (code == "tai") return !triple && total >= 11 && total <= 17;
    if (code == "any_triplet") return triple;
    for (int face = 1; face <= 6; ++face) {
        const std::string f = std::to_string(face);
        // Two or more, so a triple wins its pair code as well as its triple code.
        if (code == "pair_" + f) return count(face) >= 2;
        if (code == "tri_" + f) return count(face) == 3;
        if (code == "one_" + f) return shows(face);
        // Starts above face because group codes name the lower face first: group2_5 exists,
        // group5_2 does not.
        for (int other = face + 1; other <= 6; ++other) {
            if (code == "group" + f + "_" + std::to_string(other)) return shows(face) && shows(other);
        }
    }
    // Triples do win by sum: 2, 2, 2 pays sum_6. Sums 3 and 18 have no code, so 1, 1, 1 wins no
    // sum.
    for (int sum = 4; sum <= 17; ++sum) {
        if (code == "sum_" + std::to_string(sum)) return total == sum;
    }
    return false;
}

class ZQSicboLogicTest : public ::testing::Test {
protected:
    // The pool is cleared after each test, so objects it holds do not pile up; logic must not be
    // used past this point.
    void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }
    ZQSicboLogic* logic = ZQSicboLogic::create();
};

}  // namespace

TEST_F(ZQSicboLogicTest, FiftyCodesAndFourTiers) {
    const auto& codes = ZQSicboLogic::betCodes();
    // Two sides, six pairs, six triples, any triplet, fourteen sums, fifteen groups and six
    // singles make 50. The indices checked below fit that sequence: 2 + 6 + 6 = 14 puts
    // any_triplet at 14, and fourteen sums then put the first group at 29.
    ASSERT_EQ(codes.size(), 50u);
    EXPECT_EQ(codes.front(), "tai");
    EXPECT_EQ(codes[14], "any_triplet");
    EXPECT_EQ(codes[29], "group1_2");
    EXPECT_EQ(codes[43], "group5_6");
    EXPECT_EQ(codes.back(), "one_6");
    // A set drops duplicates, so a size of 50 proves the codes distinct.
    EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()).size(), 50u);
    EXPECT_EQ(ZQSicboLogic::jackpotTiers(), (std::vector<std::string>{"grand", "major", "minor", "mini"}));
}

TEST_F(ZQSicboLogicTest, WinningCodesOverAllRolls) {
    for (int d1 = 1; d1 <= 6; ++d1) {
        for (int d2 = 1; d2 <= 6; ++d2) {
            for (int d3 = 1; d3 <= 6; ++d3) {
                const std::vector<std::string> result = logic->betCodesWinWithValues({d1, d2, d3});
                // True for exactly two equal dice. The odd die then pairs with each of the equal
                // ones, so the same group code is won twice: 2, 5, 2 gives group2_5 two times.
                const bool twoEqual = !(d1 == d2 && d2 == d3) && (d1 == d2 || d1 == d3 || d2 == d3);
                for (const std::string& code : ZQSicboLogic::betCodes()) {
                    const auto times = std::count(result.begin(), result.end(), code);
                    const bool repeated = twoEqual && code.rfind("group", 0) == 0;
                    EXPECT_EQ(times, wins(code, d1, d2, d3) ? (repeated ? 2 : 1) : 0)
                        << d1 << d2 << d3 << " " << code;
                }
                // Counting known codes would overlook an unknown one in the result, so the reverse
                // direction is checked too.
                for (const std::string& code : result) {
                    EXPECT_NE(std::find(ZQSicboLogic::betCodes().begin(), ZQSicboLogic::betCodes().end(), code),
                              ZQSicboLogic::betCodes().end()) << code;
                }
            }
        }
    }
}

TEST_F(ZQSicboLogicTest, BoardLightingOrder) {
    using Codes = std::vector<std::string>;
    // Groups follow the dice as rolled, first with second, first with third, second with third,
    // while each name puts the lower face first. For 5, 6, 4 that gives group5_6, group4_5,
    // group4_6. Singles come last, by ascending face and once each.
    const std::pair<std::vector<int>, Codes> cases[] = {
        {{1, 1, 1}, {"pair_1", "tri_1", "any_triplet", "one_1"}},
        {{6, 6, 6}, {"pair_6", "tri_6", "any_triplet", "one_6"}},
        {{2, 2, 2}, {"sum_6", "pair_2", "tri_2", "any_triplet", "one_2"}},
        {{3, 5, 1}, {"xiu", "sum_9", "group3_5", "group1_3", "group1_5", "one_1", "one_3", "one_5"}},
        {{2, 5, 2}, {"xiu", "sum_9", "pair_2", "group2_5", "group2_5", "one_2", "one_5"}},
        {{6, 6, 5}, {"tai", "sum_17", "pair_6", "group5_6", "group5_6", "one_5", "one_6"}},
        {{4, 6, 6}, {"tai", "sum_16", "pair_6", "group4_6", "group4_6", "one_4", "one_6"}},
        {{5, 6, 4}, {"tai", "sum_15", "group5_6", "group4_5", "group4_6", "one_4", "one_5", "one_6"}},
    };
    for (const auto& [dice, codes] : cases) EXPECT_EQ(logic->betCodesWinWithValues(dice), codes);
}

TEST_F(ZQSicboLogicTest, OtherInputWinsNothing) {
    EXPECT_TRUE(logic->betCodesWinWithValues({}).empty());
    EXPECT_TRUE(logic->betCodesWinWithValues({1, 2}).empty());
    EXPECT_TRUE(logic->betCodesWinWithValues({1, 2, 3, 4}).empty());
    EXPECT_TRUE(logic->betCodesWinWithValues({0, 2, 3}).empty());
    // The sum, 11, would be a big win if faces were not checked; one face outside 1 to 6 voids the
    // whole roll.
    EXPECT_TRUE(logic->betCodesWinWithValues({1, 7, 3}).empty());
}

TEST_F(ZQSicboLogicTest, DisplayTexts) {
    // The last five entries are not bet codes, among them a prefix without a number and a face of
    // 7; they come back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"tai", "Tài"}, {"xiu", "Xỉu"}, {"any_triplet", "Bộ ba bất kì"}, {"group5_6", "5-6"},
        {"group1_3", "1-3"}, {"sum_4", "Tổng 4"}, {"sum_17", "Tổng 17"}, {"tri_6", "6-6-6"},
        {"pair_1", "1-1"}, {"one_2", "2"},
        {"grand", "grand"}, {"group", "group"}, {"sum_", "sum_"}, {"pair_7", "pair_7"}, {"", ""},
    };
    for (const auto& [code, text] : cases) EXPECT_EQ(logic->translatedBetCode(code), text) << code;
    // Since unknown codes are echoed, a bet code without a text of its own would be caught here.
    for (const std::string& code : ZQSicboLogic::betCodes()) EXPECT_NE(logic->translatedBetCode(code), code);
}
