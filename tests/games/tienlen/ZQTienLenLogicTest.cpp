/*
 * Checks the stateless card rules on hands written as short text, such as "7s 7d". Text is turned
 * into cards, passed to one static function, and the answer is compared as text, as a pointer or
 * as a type name. Every rule rests on one order of values, from 3 up to 2, which lookups and
 * streaks follow by index. Several results also depend on the order of the cards in the hand.
 */
#include "games/tienlen/ZQTienLenLogic.h"

#include "games/CardsFromText.h"

#include <gtest/gtest.h>

namespace {

// Takes the first card of the parsed text, so the word has to name at least one valid card.
ZQCard* card(const std::string& word) { return cardsFromText(word).front(); }

}  // namespace

TEST(ZQTienLenLogicTest, OrderTables) {
    EXPECT_EQ(ZQTienLenLogic::valuesInOrder(),
              (std::vector<std::string>{"3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k", "a", "2"}));
    EXPECT_EQ(ZQTienLenLogic::suitsInOrder(), (std::vector<std::string>{"s", "c", "d", "h"}));
    // Compares addresses: both calls return a reference to the same table, so callers may hold on
    // to it.
    EXPECT_EQ(&ZQTienLenLogic::valuesInOrder(), &ZQTienLenLogic::valuesInOrder());
}

TEST(ZQTienLenLogicTest, ValueAsInt) {
    // The result is the index in the order table, so "3" gives 0 and "2" gives 12. Matching is
    // exact: the capital "A" and the short form "T" give -1 just like an unknown text.
    const std::pair<const char*, int> cases[] = {{"3", 0}, {"10", 7}, {"a", 11}, {"2", 12},
                                                 {"1", -1}, {"T", -1}, {"", -1}, {"A", -1}};
    for (const auto& [value, index] : cases) EXPECT_EQ(ZQTienLenLogic::valueAsInt(value), index) << value;
}

TEST(ZQTienLenLogicTest, SameCardsWithCardValue) {
    // The 7c asked for is not in the hand, because only its value is used. Matches are taken in
    // hand order until the count is reached: 2 gives 7s 7d. Asking for 4 when there are three
    // sevens gives nothing, not a partial set.
    const ZQCardList hand = cardsFromText("7s 3c 7d 9h 7h");
    EXPECT_EQ(textFromCards(ZQTienLenLogic::getSameCardsWithCardValue(hand, card("7c"), 2)), "7s 7d");
    EXPECT_EQ(textFromCards(ZQTienLenLogic::getSameCardsWithCardValue(hand, card("7c"), 3)), "7s 7d 7h");
    EXPECT_TRUE(ZQTienLenLogic::getSameCardsWithCardValue(hand, card("7c"), 4).empty());
    EXPECT_TRUE(ZQTienLenLogic::getSameCardsWithCardValue(hand, card("4c"), 1).empty());
    EXPECT_TRUE(ZQTienLenLogic::getSameCardsWithCardValue(hand, nullptr, 1).empty());
}

TEST(ZQTienLenLogicTest, CardHasValueLessThanCard) {
    const ZQCardList hand = cardsFromText("3s 5c 4d 4h 2h");
    // The last argument says how many steps down to look. From 5, one step is 4 and two are 3,
    // while three would fall below the lowest value and give null. The pointers are compared, so
    // the answer must be the very card object that card() returns; of the two fours, the first in
    // the hand is chosen.
    EXPECT_EQ(ZQTienLenLogic::getCardHasValueLessThanCard(hand, card("5d"), 1), card("4d"));
    EXPECT_EQ(ZQTienLenLogic::getCardHasValueLessThanCard(hand, card("5d"), 2), card("3s"));
    EXPECT_EQ(ZQTienLenLogic::getCardHasValueLessThanCard(hand, card("5d"), 3), nullptr);
    for (int k = 1; k <= 13; ++k) EXPECT_EQ(ZQTienLenLogic::getCardHasValueLessThanCard(hand, card("3c"), k), nullptr);
}

TEST(ZQTienLenLogicTest, PairStreaks) {
    const ZQCardList pairs = cardsFromText("5s 5c 6d 6h 7s 7c");
    // The streak is collected from the given value downwards, so sevens come first and fives last.
    EXPECT_EQ(textFromCards(ZQTienLenLogic::getPairStreakEndWithCardValue(pairs, card("7d"), 3)), "7s 7c 6d 6h 5s 5c");
    // Counts of 0 and 1 give nothing even though the pair of sevens is there. A count of 4 would
    // need fours, and the next hand has a gap at 6.
    EXPECT_TRUE(ZQTienLenLogic::getPairStreakEndWithCardValue(pairs, card("7d"), 1).empty());
    EXPECT_TRUE(ZQTienLenLogic::getPairStreakEndWithCardValue(pairs, card("7d"), 0).empty());
    EXPECT_TRUE(ZQTienLenLogic::getPairStreakEndWithCardValue(pairs, card("7d"), 4).empty());
    EXPECT_TRUE(ZQTienLenLogic::getPairStreakEndWithCardValue(cardsFromText("5s 5c 7s 7c"), card("7d"), 2).empty());
    // From a 2, the pairs of 2, a and k are three consecutive pairs.
    EXPECT_EQ(ZQTienLenLogic::getPairStreakEndWithCardValue(cardsFromText("ks kc as ac 2s 2c"), card("2d"), 3).size(), 6u);
}

TEST(ZQTienLenLogicTest, CanPlayIgnoreTurn) {
    // True needs four pairs of consecutive values. They may be unsorted and mixed with other
    // cards, and a longer run also counts. In 3, 4, 6, 7 there are four pairs, but the missing 5
    // breaks the run.
    const std::pair<const char*, bool> cases[] = {
        {"3s 3c 4s 4c 5s 5c 6s 6c", true},
        {"9d 3s 4s 3c 5s 4c 6s 5c 6c jh", true},
        {"3s 3c 4s 4c 5s 5c 6s 6c 7s 7c", true},
        {"3s 3c 4s 4c 5s 5c", false},
        {"3s 3c 4s 4c 6s 6c 7s 7c", false},
        {"", false},
    };
    for (const auto& [hand, expected] : cases) EXPECT_EQ(ZQTienLenLogic::canPlayIgnoreTurn(cardsFromText(hand)), expected) << hand;
}

TEST(ZQTienLenLogicTest, SlashType) {
    // The order of the cards matters: the pairs 7, 8, 9 are recognised going up, while the same
    // cards going down give no type.
    const std::pair<const char*, const char*> cases[] = {
        {"5s 5c 5d 5h", "slash_type:quadruple"},
        {"7s 7c 8s 8c 9s 9c", "slash_type:3_pairs_streak"},
        {"9s 9c 8s 8c 7s 7c", ""},
        {"7s 7c 8s 8c 9s 9c 10s 10c", "slash_type:4_pairs_streak"},
        {"2s 2c", ""},
        {"", ""},
    };
    for (const auto& [cards, type] : cases) EXPECT_EQ(ZQTienLenLogic::getSlashCardsType(cardsFromText(cards)), type) << cards;
}

TEST(ZQTienLenLogicTest, SlashTarget) {
    // A single 2 has a target name that depends on its suit. Three 2s are no target, but four of
    // them count as a quadruple like any other value.
    const std::pair<const char*, const char*> cases[] = {
        {"2h", "slash_target:h_2_card"},
        {"2s", "slash_target:s_2_card"},
        {"2c 2d", "slash_target:two_2_cards"},
        {"9c 2d", "slash_target:two_2_cards"},
        {"2s 2c 2d", ""},
        {"2s 2c 2d 2h", "slash_target:quadruple"},
        {"5s 5c 5d 5h", "slash_target:quadruple"},
        {"7s 7c 8s 8c 9s 9c", "slash_target:3_pairs_streak"},
        {"7s 7c 8s 8c 9s 9c 10s 10c", "slash_target:4_pairs_streak"},
        {"ks", ""},
        {"", ""},
    };
    for (const auto& [cards, target] : cases) {
        EXPECT_EQ(ZQTienLenLogic::getSlashCardsTargetType(cardsFromText(cards)), target) << cards;
    }
}

TEST(ZQTienLenLogicTest, InstantWinTexts) {
    // A code without a translation is returned unchanged, so a new one still shows something.
    const std::pair<const char*, const char*> cases[] = {
        {"12_cards_straight", "Sảnh rồng"}, {"6_dup", "Sáu đôi"}, {"5_pairs_straight", "Năm đôi thông"},
        {"4_trip", "Bốn bộ ba"}, {"4_2_cards", "Tứ quý heo"}, {"same_color", "Đồng màu"},
        {"something_new", "something_new"}, {"", ""},
    };
    for (const auto& [type, text] : cases) EXPECT_EQ(ZQTienLenLogic::translateInstantWinType(type), text);
}
