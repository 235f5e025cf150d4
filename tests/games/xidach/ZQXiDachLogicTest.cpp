/*
 * Checks the scoring functions on hands written as text, such as "as 10h". One score reads only
 * the opening two cards, so their order in the text matters; the other totals a whole hand and has
 * to settle what its aces count for, which is why the list of ace totals is tested on its own.
 */
#include "games/xidach/ZQXiDachLogic.h"

#include "games/CardsFromText.h"

#include <gtest/gtest.h>

TEST(ZQXiDachLogicTest, FirstStageLooksAtTheFirstTwoCards) {
    const std::pair<const char*, int> cases[] = {
        {"as kh", 1}, {"ks ah", 1}, {"as 10h", 1}, {"ad jc", 1}, {"qd ac", 1}, {"as ah", 2},
        {"ks kh", 0}, {"as 9h", 0}, {"as kh 5c 2d", 1}, {"5c as kh", 0}, {"as", 0}, {"", 0},
    };
    for (const auto& [hand, score] : cases) EXPECT_EQ(ZQXiDachLogic::getFirstStageScore(cardsFromText(hand)), score) << hand;
}

TEST(ZQXiDachLogicTest, AceTotals) {
    EXPECT_EQ(ZQXiDachLogic::posibleCombinationOfAceScore(1), (std::vector<int>{1, 10, 11}));
    EXPECT_EQ(ZQXiDachLogic::posibleCombinationOfAceScore(4), (std::vector<int>{4, 13, 14}));
    EXPECT_TRUE(ZQXiDachLogic::posibleCombinationOfAceScore(0).empty());
    EXPECT_TRUE(ZQXiDachLogic::posibleCombinationOfAceScore(5).empty());
    EXPECT_TRUE(ZQXiDachLogic::posibleCombinationOfAceScore(-1).empty());
}

TEST(ZQXiDachLogicTest, SecondStageScores) {
    // The ace total has to fit the other cards: A 6 is 11 + 6 = 17, but A 5 K is 1 + 5 + 10 = 16.
    // Among five cards, 2 3 A 2 3 takes 10 + 10 = 20, while the four cards 2 3 A 5 take 10 + 11 =
    // 21.
    const std::pair<const char*, int> cases[] = {
        {"as 6h", 17},
        {"as 5h kc", 16},
        {"as ah 9c", 21},
        {"ks qh 5c", 25},
        {"as 2h 2c 3d kc", 18},
        {"2s 3h ac 2c 3d", 20},
        {"2s 3h ac 5d", 21},
        {"as 2h 3c 4d 5s", 15},
        {"as ah ac ad", 4},
        {"as ah ac ad 9s", 13},
        {"10s jh", 20},
        {"", 0},
    };
    for (const auto& [hand, score] : cases) EXPECT_EQ(ZQXiDachLogic::getSecondStageScore(cardsFromText(hand)), score) << hand;
}

TEST(ZQXiDachLogicTest, MoreThanFourAcesCountOneEach) {
    ZQCardList hand = cardsFromText("as ah ac ad 2s");
    // Repeating the front ace makes five, a count with no list of totals, so each is worth 1: 5 +
    // 2 = 7.
    hand.push_back(hand.front());
    EXPECT_EQ(ZQXiDachLogic::getSecondStageScore(hand), 7);
}

TEST(ZQXiDachLogicTest, TenValuedCards) {
    EXPECT_EQ(ZQXiDachLogic::cardsValueScore10(), (std::vector<std::string>{"10", "j", "q", "k"}));
    EXPECT_TRUE(ZQXiDachLogic::isContainValue(ZQXiDachLogic::cardsValueScore10(), "q"));
    EXPECT_FALSE(ZQXiDachLogic::isContainValue(ZQXiDachLogic::cardsValueScore10(), "a"));
}
