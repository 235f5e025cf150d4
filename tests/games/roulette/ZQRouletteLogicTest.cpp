/*
 * Checks the roulette rules that need no view or server: how a set of numbers turns into a bet
 * code and back, what it pays, how numbers sort, where they lie on the wheel and which colour they
 * have. The regular bets are generated by loops, and each is run through all three conversions, so
 * code, set and multiple must agree with one another. Separate tables then pin down sets and codes
 * that are no regular bet, where the result follows from narrow rules such as the count or the
 * first numbers.
 */
#include "games/common/ZQRouletteChipColor.h"
#include "games/roulette/ZQRouletteLogic.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using L = ZQRouletteLogic;
using Set = L::NumberSet;

// Both ends are included when the step hits them: range(1, 36, 3) ends at 34.
Set range(int first, int last, int step = 1) {
    Set numbers;
    for (int n = first; n <= last; n += step) numbers.insert(std::to_string(n));
    return numbers;
}

Set reds() { return {"1", "3", "5", "7", "9", "12", "14", "16", "18", "19", "21", "23", "25", "27", "30", "32", "34", "36"}; }

// Zero is in neither colour, which leaves 18 numbers once the 18 reds are taken out of 1 to 36.
Set blacks() {
    Set numbers = range(1, 36);
    for (const std::string& red : reds()) numbers.erase(red);
    return numbers;
}

// The multiple is the gain without the stake: 35 for a single number means a win returns 36 times
// the stake.
struct BetKind {
    Set numbers;
    std::string code;
    int multiple;
};

// Every bet kind the table offers, with its code and multiple.
std::vector<BetKind> allBetKinds() {
    std::vector<BetKind> kinds;
    for (int n = 0; n <= 36; ++n) kinds.push_back({{std::to_string(n)}, std::to_string(n), 35});
    for (int a = 1; a <= 36; ++a) {
        // Numbers run in threes across the table, so 3 and 4 are no neighbours; the test on a % 3
        // skips such pairs.
        if (a % 3 != 0 && a + 1 <= 36) kinds.push_back({{std::to_string(a), std::to_string(a + 1)}, std::to_string(a) + ";" + std::to_string(a + 1), 17});
        // Numbers three apart touch along the table; the last such pair is 33;36.
        if (a + 3 <= 36) kinds.push_back({{std::to_string(a), std::to_string(a + 3)}, std::to_string(a) + ";" + std::to_string(a + 3), 17});
    }
    for (int a = 1; a <= 34; a += 3) kinds.push_back({range(a, a + 2), std::to_string(a) + "-" + std::to_string(a + 2), 11});
    for (int a = 1; a <= 32; ++a) {
        // A multiple of three ends its group, so no square of four can start there. The last one
        // is 32;33;35;36.
        if (a % 3 == 0) continue;
        const std::string code = std::to_string(a) + ";" + std::to_string(a + 1) + ";" + std::to_string(a + 3) + ";" + std::to_string(a + 4);
        kinds.push_back({{std::to_string(a), std::to_string(a + 1), std::to_string(a + 3), std::to_string(a + 4)}, code, 8});
    }
    for (int a = 1; a <= 31; a += 3) kinds.push_back({range(a, a + 5), std::to_string(a) + "-" + std::to_string(a + 5), 5});
    kinds.push_back({range(1, 12), "1-12", 2});
    kinds.push_back({range(13, 24), "13-24", 2});
    kinds.push_back({range(25, 36), "25-36", 2});
    kinds.push_back({range(1, 36, 3), "col1", 2});
    kinds.push_back({range(2, 36, 3), "col2", 2});
    kinds.push_back({range(3, 36, 3), "col3", 2});
    kinds.push_back({range(1, 18), "1-18", 1});
    kinds.push_back({range(19, 36), "19-36", 1});
    kinds.push_back({range(1, 35, 2), "odd", 1});
    kinds.push_back({range(2, 36, 2), "even", 1});
    kinds.push_back({reds(), "red", 1});
    kinds.push_back({blacks(), "black", 1});
    // Bets that join zero with other numbers have a code but a multiple of 0.
    kinds.push_back({{"0", "1"}, "0;1", 0});
    kinds.push_back({{"0", "2"}, "0;2", 0});
    kinds.push_back({{"0", "3"}, "0;3", 0});
    kinds.push_back({{"0", "1", "2"}, "0;1;2", 0});
    kinds.push_back({{"0", "2", "3"}, "0;2;3", 0});
    kinds.push_back({{"0", "1", "2", "3"}, "0;1;2;3", 0});
    return kinds;
}

}  // namespace

TEST(ZQRouletteLogicTest, EveryBetKindToCodeAndBack) {
    for (const BetKind& kind : allBetKinds()) {
        EXPECT_EQ(L::getHighlightNumbersCode(kind.numbers), kind.code);
        EXPECT_EQ(L::getNumbersFromNumbersCode(kind.code), kind.numbers) << kind.code;
        EXPECT_EQ(L::multiplierForNumbers(kind.numbers), kind.multiple) << kind.code;
    }
}

TEST(ZQRouletteLogicTest, CodesOfOtherSets) {
    // A run alone does not make a bet: 4 to 15 has the size of a dozen and 5 to 22 that of a half,
    // yet both get an empty code because they start in the wrong place. The order in which numbers
    // are given does not matter.
    const std::pair<Set, const char*> cases[] = {
        {{}, ""}, {{"20", "17"}, "17;20"}, {{"3", "1", "2"}, "1-3"}, {{"5", "1", "4", "2"}, "1;2;4;5"},
        {{"1", "2", "3", "4", "5"}, ""}, {range(1, 7), ""}, {range(4, 15), ""}, {range(5, 22), ""},
        // Only the first numbers decide: twelve numbers from 2 name the second column.
        {range(2, 13), "col2"},
    };
    for (const auto& [numbers, code] : cases) EXPECT_EQ(L::getHighlightNumbersCode(numbers), code);
}

TEST(ZQRouletteLogicTest, NumbersOfOtherCodes) {
    EXPECT_EQ(L::getNumbersFromNumbersCode("black").size(), 18u);
    EXPECT_EQ(L::getNumbersFromNumbersCode("black").count("0"), 0u);
    EXPECT_EQ(L::getNumbersFromNumbersCode("7"), Set{"7"});
    EXPECT_EQ(L::getNumbersFromNumbersCode(""), Set{});
    // A run whose first bound is the greater one is empty; the bounds are not swapped.
    EXPECT_EQ(L::getNumbersFromNumbersCode("9-3"), Set{});
    // Bounds beyond the wheel are kept on it: no loop runs past 36 or below 0.
    EXPECT_EQ(L::getNumbersFromNumbersCode("30-2147483647"), range(30, 36));
    EXPECT_EQ(L::getNumbersFromNumbersCode("20-99999999999999999999"), range(20, 36));
    // Without a second bound the text is no run and comes back whole as a single entry, as does
    // one with two dashes.
    EXPECT_EQ(L::getNumbersFromNumbersCode("35-"), Set{"35-"});
    // Bounds that are not numbers read as 0, which gives the run 0 to 0. An empty first bound does
    // the same, so "-3" means 0 to 3.
    EXPECT_EQ(L::getNumbersFromNumbersCode("x-y"), Set{"0"});
    EXPECT_EQ(L::getNumbersFromNumbersCode("-3"), range(0, 3));
    EXPECT_EQ(L::getNumbersFromNumbersCode("1-2-3"), Set{"1-2-3"});
    EXPECT_EQ(L::getNumbersFromNumbersCode("0;1;2"), (Set{"0", "1", "2"}));
}

TEST(ZQRouletteLogicTest, MultiplesOfOtherSets) {
    // For two or three numbers without zero the count alone decides: 3 and 4 do not touch, yet pay
    // 17. Four or more must also have the right shape, so 3, 4, 6, 7 pays 0. A double zero counts
    // as a number here, alone or beside zero.
    const std::pair<Set, int> cases[] = {
        {{"3", "4"}, 17}, {{"2", "3", "4"}, 11}, {{"0", "1"}, 0}, {{"0"}, 35}, {{"00"}, 35}, {{"37"}, 0},
        {{"0", "00"}, 17}, {{"0", "00", "1", "2", "3"}, 6}, {{"1", "2", "3", "4", "5"}, 0}, {{}, 0},
        {{"3", "4", "6", "7"}, 0}, {range(2, 7), 0}, {range(1, 7), 0}, {range(1, 11), 0}, {range(2, 24, 2), 0},
    };
    for (const auto& [numbers, multiple] : cases) {
        EXPECT_EQ(L::multiplierForNumbers(numbers), multiple) << L::getHighlightNumbersCode(numbers);
    }
}

TEST(ZQRouletteLogicTest, ValueOrder) {
    EXPECT_EQ(L::sortedNumbersFromSet({"10", "2", "0", "1"}), (L::NumberList{"0", "1", "2", "10"}));
    EXPECT_EQ(L::sortedNumbersFromSet({"0", "00", "1"}), (L::NumberList{"0", "00", "1"}));
    EXPECT_EQ(L::sort({"36", "00", "9", "0"}), (L::NumberList{"0", "00", "9", "36"}));
    // Equal values must compare as false both ways, because standard sorting requires a strict
    // order.
    EXPECT_FALSE(sortByRouletteValue("7", "7"));
    EXPECT_FALSE(sortByRouletteValue("0", "0"));
    EXPECT_TRUE(sortByRouletteValue("0", "00"));
    EXPECT_TRUE(sortByRouletteValue("00", "1"));
    EXPECT_TRUE(sortByRouletteValue("2", "10"));
}

TEST(ZQRouletteLogicTest, WheelAndColours) {
    const auto& order = L::numberOrder();
    ASSERT_EQ(order.size(), 37u);
    // 37 entries that form the set 0 to 36 mean that no number is missing or repeated.
    EXPECT_EQ(std::set<std::string>(order.begin(), order.end()), range(0, 36));
    EXPECT_EQ(L::indexOfNumber("0"), 0);
    EXPECT_EQ(L::indexOfNumber("26"), 1);
    EXPECT_EQ(L::indexOfNumber("32"), 36);
    EXPECT_EQ(L::indexOfNumber("37"), -1);
    EXPECT_EQ(L::indexOfNumber("00"), -1);

    const auto& colors = L::colorForNumberMap();
    EXPECT_EQ(colors.size(), 36u);
    EXPECT_EQ(colors.count(0), 0u);
    // Black is stored as 0, so a nonzero colour means red.
    for (int n = 1; n <= 36; ++n) EXPECT_EQ(colors.at(n), reds().count(std::to_string(n)) ? 0xD70000 : 0) << n;
    EXPECT_TRUE(L::isNumbersRed({"1", "3", "36"}));
    EXPECT_FALSE(L::isNumbersRed({"1", "2"}));
    EXPECT_FALSE(L::isNumbersRed({"0"}));
    EXPECT_TRUE(L::isNumbersBlack({"2", "35"}));
    EXPECT_FALSE(L::isNumbersBlack({"0"}));
    // Asked again after the colour questions about zero: a lookup must not add an entry to the
    // shared map.
    EXPECT_EQ(colors.size(), 36u);
}

TEST(ZQRouletteLogicTest, ListTests) {
    EXPECT_TRUE(L::isNumberIntValid(1));
    EXPECT_TRUE(L::isNumberIntValid(36));
    EXPECT_FALSE(L::isNumberIntValid(0));
    EXPECT_FALSE(L::isNumberIntValid(37));
    EXPECT_TRUE(L::isStreakWithDiff({}, 1));
    EXPECT_TRUE(L::isStreakWithDiff({"3", "6", "9"}, 3));
    EXPECT_FALSE(L::isStreakWithDiff({"3", "6", "10"}, 3));
    // Zero breaks a streak even though 0 and 1 differ by exactly 1.
    EXPECT_FALSE(L::isStreakWithDiff({"0", "1"}, 1));
    // One differing number is enough; a repeated 3 does no harm.
    EXPECT_TRUE(L::isNumbersNotSame({"3", "5", "3"}));
    EXPECT_FALSE(L::isNumbersNotSame({"3", "3"}));
    EXPECT_FALSE(L::isNumbersNotSame({"00"}));
}

TEST(ZQRouletteLogicTest, ChipColours) {
    // The integer values matter because players' colours are cast to this type.
    EXPECT_EQ(static_cast<int>(ZQRouletteChipColor::Red), 0);
    EXPECT_EQ(static_cast<int>(ZQRouletteChipColor::Blue), 1);
    EXPECT_EQ(static_cast<int>(ZQRouletteChipColor::DarkBlue), 6);
    EXPECT_EQ(static_cast<int>(ZQRouletteChipColor::Orange), 8);
}
