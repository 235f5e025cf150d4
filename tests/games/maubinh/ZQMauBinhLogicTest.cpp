/*
 * Pins down the rules of a three-row card game: rank order, hand classification, comparison of two
 * hands, row multipliers, the validity of an arrangement and the texts shown for each type. Cards
 * are written as short text such as 5h and turned into lists. Type names are the strings that link
 * the steps: classification produces one, and the order, text, ranking card, multiplier and colour
 * depend on it. Classification reads a list in the order it gets, so hands are usually sorted
 * first, while the comparison is given them unsorted.
 */
#include "games/maubinh/ZQMauBinhLogic.h"

#include "engine/base/AutoreleasePool.h"
#include "games/maubinh/ZQMauBinhCardRows.h"

#include "games/CardsFromText.h"

#include <gtest/gtest.h>

namespace {

using L = ZQMauBinhLogic;

// Sorts before classifying, because the straight test compares cards in list order: the same five
// ranks out of order are no straight.
std::string typeOf(const std::string& text) { return L::getTypeOfCards(L::sort(cardsFromText(text))); }

// Row sizes are not checked here, so a case can pass a row that is too short or too long and leave
// the verdict to isValid.
ZQMauBinhCardsData arrangement(const char* top, const char* middle, const char* bottom) {
    return {{"top", cardsFromText(top)}, {"middle", cardsFromText(middle)}, {"bottom", cardsFromText(bottom)}};
}

// Expected where a row's multiplier is above 1. The green channel is 254, not 255.
const engine::Color4B kYellow(255, 254, 0, 255);
const engine::Color4B kWhite(255, 255, 255, 255);

}  // namespace

TEST(ZQMauBinhLogicTest, RanksAndNextValue) {
    EXPECT_EQ(L::valuesInOrder().size(), 13u);
    // A rank is its index in valuesInOrder. The card strings here put the suit first, as in "s
    // 10", the reverse of the "10s" that cardsFromText reads.
    for (size_t i = 0; i < L::valuesInOrder().size(); ++i) {
        ZQCard* card = ZQCard::create("s " + L::valuesInOrder()[i]);
        EXPECT_EQ(L::getValueAsIntFromCard(card), static_cast<int>(i));
    }
    // A blank card and a null pointer both rank -1, below index 0, so neither can be taken for a
    // real rank.
    EXPECT_EQ(L::getValueAsIntFromCard(ZQCard::create("")), -1);
    EXPECT_EQ(L::getValueAsIntFromCard(nullptr), -1);
    EXPECT_EQ(L::nextValue("k"), "a");
    EXPECT_EQ(L::nextValue("9"), "10");
    EXPECT_EQ(L::nextValue("10"), "j");
    EXPECT_EQ(L::nextValue("2"), "3");
    // The ace is last in the order and has no successor; it does not wrap round to 2, although a
    // straight may use it low. "1" is no rank at all, since the ace is written "a".
    EXPECT_EQ(L::nextValue("a"), "");
    EXPECT_EQ(L::nextValue(""), "");
    EXPECT_EQ(L::nextValue("1"), "");
}

TEST(ZQMauBinhLogicTest, SortIsAscendingAndStable) {
    const ZQCardList cards = cardsFromText("as 5h 2c 5s ad 5c 2d");
    // The three fives keep their input order h, s, c and the aces s, d: suits play no part in
    // sorting.
    EXPECT_EQ(textFromCards(L::sort(cards)), "2c 2d 5h 5s 5c as ad");
    // The sort works on a copy, so the caller's list keeps its order.
    EXPECT_EQ(textFromCards(cards), "as 5h 2c 5s ad 5c 2d");
    EXPECT_TRUE(sortByMauBinhValue(cardsFromText("2s")[0], cardsFromText("as")[0]));
    // Equal ranks must compare false both ways, as the standard sorting algorithms require of a
    // comparator.
    EXPECT_FALSE(sortByMauBinhValue(cardsFromText("as")[0], cardsFromText("ah")[0]));
}

TEST(ZQMauBinhLogicTest, ListOperations) {
    const ZQCardList cards = cardsFromText("3s 7h 7c ks");
    EXPECT_TRUE(L::contains(cards, ZQCard::create("h 7")));
    // Both 7h and 7c are in the list, but the suit has to match too; containValue below looks at
    // the value alone.
    EXPECT_FALSE(L::contains(cards, ZQCard::create("d 7")));
    EXPECT_TRUE(L::containValue(cards, "k"));
    EXPECT_FALSE(L::containValue(cards, "q"));
    EXPECT_EQ(textFromCards(L::getAllCardsWithValue(cards, "7")), "7h 7c");
    // Equality ignores order but not length: the next line drops one card and fails.
    EXPECT_TRUE(L::isEqual(cards, cardsFromText("ks 7c 3s 7h")));
    EXPECT_FALSE(L::isEqual(cards, cardsFromText("ks 7c 3s")));
    // The overload for groups looks for a whole group with the same cards in whatever order, not
    // for a single card.
    EXPECT_TRUE(L::contains(ZQMauBinhGroupList{cardsFromText("2s"), cardsFromText("7c ks 3s 7h")}, cards));
    // The qd is not in the list and is passed over; the cards that remain keep their order.
    EXPECT_EQ(textFromCards(L::removeCardsFromCards(cards, cardsFromText("7c 3s qd"))), "7h ks");
    EXPECT_EQ(textFromCards(L::copy(cards)), "3s 7h 7c ks");
}

TEST(ZQMauBinhLogicTest, Classification) {
    // The cases mark the borders between types. An ace may stand above a king or below a 2, but j
    // q k a 2 does not wrap. Four cards are enough for a straight or a flush, three are not enough
    // for a flush, and 2 3 4 a shows that the low ace does not complete a four-card straight. Four
    // aces and the two straight flushes that hold an ace have type names of their own.
    const std::pair<const char*, const char*> cases[] = {
        {"", "high_card"},
        {"as ac ad", "three_of_a_kind"},
        {"qs qc 5d", "pair"},
        {"2h 5h 7h", "high_card"},
        {"as ac ad ah 5c", "four_aces"},
        {"ks kc kd kh 5c", "four_of_a_kind"},
        {"10h jh qh kh ah", "straight_flush_top"},
        {"ah 2h 3h 4h 5h", "straight_flush_bottom"},
        {"5h 6h 7h 8h 9h", "straight_flush"},
        {"as 2c 3d 4h 5s", "straight"},
        {"10s jc qd kh as", "straight"},
        {"js qc kd ah 2s", "high_card"},
        {"2h 5h 7h 9h jh", "flush"},
        {"2h 5h 7h 9h", "flush"},
        {"3s 4c 5d 6h", "straight"},
        {"2s 3c 4d as", "high_card"},
        {"3s 3c 3d 5h 5c", "fullhouse"},
        {"3s 3c 3d 5h 9c", "three_of_a_kind"},
        {"3s 3c 5d 5h 9c", "two_pair"},
        {"3s 3c 5d 8h 9c", "pair"},
        {"3s 4c 5d 8h 9c", "high_card"},
    };
    for (const auto& [cards, type] : cases) EXPECT_EQ(typeOf(cards), type) << cards;
}

// Lists outside a sorted hand of deck cards must be classified as the rows classify them: out of
// order, with a missing card, with a card repeated, with suit texts outside the deck (equal texts
// make a flush, different ones none), with blank cards, longer than a hand.
TEST(ZQMauBinhLogicTest, UnusualListsAreClassifiedAsTheRowsClassifyThem) {
    // Takes raw strings in the suit-space-value form, which lets a case use suits such as x and y.
    auto own = [](const std::vector<const char*>& cardStrings) {
        ZQCardList cards;
        for (const char* cardString : cardStrings) {
            cards.push_back(ZQCard::create());
            cards.back()->setCardString(cardString);
        }
        return cards;
    };
    // The first list is taken by value, so the append changes a copy and leaves the argument
    // alone.
    auto joined = [](ZQCardList first, const ZQCardList& second) {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    };
    const ZQCardList lists[] = {
        cardsFromText("5s 4c 3d 2h 6s"),
        cardsFromText("2h 5h 7h 9h 9h"),
        {cardsFromText("5h")[0], nullptr, cardsFromText("5d")[0]},
        own({"x 5", "y 6", "x 7", "x 8", "x 9"}),
        own({"x 5", "x 6", "x 7", "x 8", "x 9"}),
        joined(cardsFromText("5h 6h 7h 8h"), own({"x 9"})),
        ZQCardList(5, ZQCard::create("")),
        cardsFromText("2s 2c 2d 3h 3s 4c 4d 5h 5s 6c 6d 7h 7s 8c"),
    };
    for (size_t i = 0; i < std::size(lists); ++i) {
        // classify() answers with the numeric order rather than a name, so the name is converted
        // before the two are compared.
        EXPECT_EQ(L::getTypeOrder(L::getTypeOfCards(lists[i])), ZQMauBinhCardRows(lists[i]).classify()) << "list " << i;
    }
    // Clearing the pool releases the objects it holds, so it has to come after the last read of
    // the lists.
    engine::AutoreleasePool::getInstance()->clear();
}

TEST(ZQMauBinhLogicTest, ClassificationTests) {
    auto sorted = [](const char* text) { return L::sort(cardsFromText(text)); };
    EXPECT_TRUE(L::isStraightFlushTop(sorted("10h jh qh kh ah")));
    // Five hearts in a row, but they end on a king; the top kind needs the run from 10 to ace.
    EXPECT_FALSE(L::isStraightFlushTop(sorted("9h 10h jh qh kh")));
    EXPECT_TRUE(L::isStraightFlushBottom(sorted("ah 2h 3h 4h 5h")));
    EXPECT_FALSE(L::isStraightFlushBottom(sorted("ah 2h 3h 4h 5c")));
    EXPECT_TRUE(L::isStraightFlush(sorted("5h 6h 7h 8h 9h")));
    EXPECT_TRUE(L::isStraight(sorted("as 2c 3d 4h 5s")));
    // copy keeps the given order, so isStraight sees 5 4 3 2 6 and fails: the predicate does not
    // sort for itself.
    EXPECT_FALSE(L::isStraight(L::copy(cardsFromText("5s 4c 3d 2h 6s"))));
    EXPECT_TRUE(L::isFourAces(sorted("as ac ad ah 5c")));
    EXPECT_FALSE(L::isFourAces(sorted("as ac ad 5h 5c")));
    EXPECT_TRUE(L::isFullHouse(sorted("3s 3c 3d 5h 5c")));
    // The triple and the pair are there, but a sixth card rules the full house out.
    EXPECT_FALSE(L::isFullHouse(sorted("3s 3c 3d 5h 5c 9d")));
    EXPECT_TRUE(L::isFlush(sorted("2h 5h 7h 9h")));
    // Three cards of one suit are no flush; the line above shows that four are.
    EXPECT_FALSE(L::isFlush(sorted("2h 5h 7h")));
    EXPECT_TRUE(L::isTwoPair(sorted("3s 3c 5d 5h 9c")));
    // A triple with a pair is not counted as two pairs, even though two values repeat.
    EXPECT_FALSE(L::isTwoPair(sorted("3s 3c 3d 5h 5c")));
    EXPECT_TRUE(L::isSameCards(sorted("3s 3c 3d 5h 5c"), 3));
    // The pair of fives meets a group size of 2, the threes meet 3, and no value occurs four
    // times.
    EXPECT_TRUE(L::isSameCards(sorted("3s 3c 3d 5h 5c"), 2));
    EXPECT_FALSE(L::isSameCards(sorted("3s 3c 3d 5h 5c"), 4));
}

TEST(ZQMauBinhLogicTest, TypeOrderAndTexts) {
    // Orders run from 0 to 11 and decide between hands of different types. Several types share one
    // text: both kinds of four, and the three straight flushes. three_of_aces has a text but no
    // order, and an unknown name gets -1 and an empty text.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"high_card", 0, "MẬU THẦU"}, {"pair", 1, "ĐÔI"}, {"two_pair", 2, "THÚ"},
        {"three_of_a_kind", 3, "SÁM CÔ"}, {"straight", 4, "SẢNH"}, {"flush", 5, "THÙNG"},
        {"fullhouse", 6, "CÙ LŨ"}, {"four_of_a_kind", 7, "TỨ QUÝ"}, {"four_aces", 8, "TỨ QUÝ"},
        {"straight_flush", 9, "THÙNG PHÁ SẢNH"}, {"straight_flush_bottom", 10, "THÙNG PHÁ SẢNH"},
        {"straight_flush_top", 11, "THÙNG PHÁ SẢNH"}, {"three_of_aces", -1, "SÁM CÔ"}, {"royal", -1, ""},
    };
    for (const auto& [type, order, text] : cases) {
        EXPECT_EQ(L::getTypeOrder(type), order) << type;
        EXPECT_EQ(L::translateTypeOfCards(type), text) << type;
    }
}

TEST(ZQMauBinhLogicTest, RankingCards) {
    // The ranking card is not simply the last one after sorting. In a 2 3 4 5 the ace sorts last
    // but counts low, so the five ranks the hand. Two pairs rank by the higher pair and a full
    // house by its triple, each giving the last card of that group: 3s 3c 3d gives 3d.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"ah 2h 3h 4h 5h", "straight_flush_bottom", "5h"},
        {"as 2c 3d 4h 5s", "straight", "5s"},
        {"9s 10c jd qh ks", "straight", "ks"},
        {"3s 3c 5d 5h 9c", "two_pair", "5h"},
        {"3s 3c 3d 5h 5c", "fullhouse", "3d"},
        {"2s 5h 7h 9h jh", "high_card", "jh"},
    };
    for (const auto& [cards, type, expected] : cases) {
        // This compares card handles, so it relies on cardsFromText giving the same object for the
        // same card.
        EXPECT_EQ(L::getBiggestCardInTypeForCards(L::sort(cardsFromText(cards)), type), cardsFromText(expected)[0]) << cards;
    }
    // With no group of the wanted size the result is null, which a caller has to expect.
    EXPECT_EQ(L::getBiggestCardInGroupOfSameCardValueFromCards(cardsFromText("3s 4c 5d"), 2), nullptr);
}

TEST(ZQMauBinhLogicTest, Comparisons) {
    // The type decides first, then the ranks from the top down. For 3 7 k against 2 4 5 8 k the
    // kings tie and 7 loses to 8. Queens with a 5 tie a five-card hand with the same queens and 5,
    // as the shorter hand has nothing left to compare. Kickers do not count beside three or four
    // of a kind, and an empty hand is a high card that ties another high card.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"10h jh qh kh ah", "9s 10s js qs ks", 1},
        {"ah 2h 3h 4h 5h", "9s 10s js qs ks", 1},
        {"10h jh qh kh ah", "10s js qs ks as", 0},
        {"ah 2h 3h 4h 5h", "as 2s 3s 4s 5s", 0},
        {"10h jh qh kh ah", "ah 2h 3h 4h 5h", 1},
        {"as 2c 3d 4h 5s", "2s 3c 4d 5h 6s", -1},
        {"as 2c 3d 4h 5s", "ad 2s 3c 4d 5h", 0},
        {"10s jc qd kh as", "9s 10c jd qh ks", 1},
        {"qs qc 5d", "3s 4c 5h qd qh", 0},
        {"3s 7c kd", "2s 4c 5h 8d kh", -1},
        {"ks kc 3s 3c 4d", "kd kh 2s 2c ah", 1},
        {"9s 9c ks 4d 3c", "9d 9h qs jd 10c", 1},
        {"9s 9c ks 4d 3c", "9d 9h kc 4h 3d", 0},
        {"7s 7c 7d as kc", "7s 7c 7h 2d 3c", 0},
        {"2s 2c 2d as ac", "3s 3c 3d 4h 4c", -1},
        {"ks kc kd kh 2c", "ks kc kd kh ac", 0},
        {"as ac ad ah 2c", "ks kc kd kh qc", 1},
        {"2h 5h 7h 9h kh", "3s 4s 6s 8s ks", 1},
        {"as ac ad", "ks kc kd kh 2c", -1},
        {"", "2s 3c 4d", 0},
        {"", "2s 2c", -1},
    };
    for (const auto& [first, second, expected] : cases) {
        EXPECT_EQ(L::getCompareBetweenCards(cardsFromText(first), cardsFromText(second)), expected) << first << " | " << second;
        // Swapping the hands must flip the sign, so a tie stays 0.
        EXPECT_EQ(L::getCompareBetweenCards(cardsFromText(second), cardsFromText(first)), -expected) << second << " | " << first;
    }
}

TEST(ZQMauBinhLogicTest, MultipliersAndColours) {
    // The same type is worth different amounts by row: three of a kind is 6 on top and 1 in the
    // middle. An ordinary type in a known row gives 1, an unknown row 0.
    const std::tuple<const char*, const char*, float> cases[] = {
        {"four_aces", "middle", 1.0f},       {"four_aces", "bottom", 4.0f},
        {"three_of_a_kind", "top", 6.0f},    {"three_of_a_kind", "middle", 1.0f},
        {"fullhouse", "middle", 4.0f},       {"fullhouse", "bottom", 1.0f},
        {"four_of_a_kind", "middle", 8.0f},  {"four_of_a_kind", "bottom", 4.0f},
        {"straight_flush", "middle", 20.0f}, {"straight_flush_top", "middle", 20.0f},
        {"straight_flush_bottom", "bottom", 10.0f}, {"straight_flush", "bottom", 10.0f},
        {"pair", "top", 1.0f},               {"three_of_aces", "top", 1.0f},
        {"three_of_a_kind", "side", 0.0f},   {"pair", "", 0.0f},
    };
    for (const auto& [type, part, multiplier] : cases) {
        EXPECT_EQ(L::getMultiplierOfCardsFromType(type, part), multiplier) << type << " " << part;
        EXPECT_EQ(L::getColorForTypeOfCards(type, part), multiplier > 1.0f ? kYellow : kWhite) << type << " " << part;
    }
    EXPECT_EQ(L::getMultiplierOfCards(L::sort(cardsFromText("5s 5c 5d")), "top"), 6.0f);
    // The size comes from the winning hand and the sign from the first argument's side: the fives
    // are worth 6 on top, so the queens get -6 when they come first. A tie gives 0.
    EXPECT_EQ(L::getMultiplierBetweenCards(cardsFromText("5s 5c 5d"), cardsFromText("qs qc 2d"), "top"), 6.0f);
    EXPECT_EQ(L::getMultiplierBetweenCards(cardsFromText("qs qc 2d"), cardsFromText("5s 5c 5d"), "top"), -6.0f);
    EXPECT_EQ(L::getMultiplierBetweenCards(cardsFromText("qs qc 2d"), cardsFromText("qh qd 2s"), "top"), 0.0f);
}

TEST(ZQMauBinhLogicTest, BiggestGroupKeepsTheEarliestOfEquals) {
    const ZQMauBinhGroupList groups{cardsFromText("5s 5c"), cardsFromText("9s 9c"), cardsFromText("9d 9h"),
                                    cardsFromText("2s 2c")};
    // The first pair of nines stays because a later group has to be better, not just equal, to
    // replace it.
    EXPECT_EQ(textFromCards(L::getBiggestGroupInGroup(groups, "bottom")), "9s 9c");
    // An unknown row name leaves the first group in place, although the nines are higher.
    EXPECT_EQ(textFromCards(L::getBiggestGroupInGroup(groups, "elsewhere")), "5s 5c");
    EXPECT_TRUE(L::getBiggestGroupInGroup({}, "top").empty());
}

TEST(ZQMauBinhLogicTest, Validity) {
    // A valid arrangement has exactly the keys top, middle and bottom, with 3, 5 and 5 cards, and
    // no row beats the one below it. A tie is allowed: queens with a 5 over queens with 5 4 3. A
    // flush (order 5) above a straight (order 4) is not. An extra key fails even when its list is
    // empty.
    const std::pair<ZQMauBinhCardsData, bool> cases[] = {
        {arrangement("2s 3c 6d", "4c 4d 8h jc qs", "10s 10h kh kd ks"), true},
        {arrangement("qs qc 5d", "3s 4c 5h qd qh", "2h 2c 2d 9s 9c"), true},
        {arrangement("3s 7c kd", "2s 4c 5h 8d kh", "6s 6c 9d 10h jh"), true},
        {arrangement("as ac 2d", "ks kc 3d 4h 5s", "6s 6c 6d 10h jh"), false},
        {arrangement("2s 3c 6d", "2h 5h 7h 9h kh", "3s 4c 5d 6h 7s"), false},
        {arrangement("as ac ad", "2s 2c 3d 3h 9c", "kh kd ks 4s 4c"), false},
        {arrangement("2s 3c 6d 7s", "4c 4d 8h jc qs", "10s 10h kh kd ks"), false},
        {arrangement("2s 3c 6d", "4c 4d 8h jc", "10s 10h kh kd ks"), false},
        {arrangement("", "4c 4d 8h jc qs", "10s 10h kh kd ks"), false},
        {{{"top", cardsFromText("2s 3c 6d")}, {"middle", cardsFromText("4c 4d 8h jc qs")}}, false},
        {{{"top", cardsFromText("2s 3c 6d")}, {"middle", cardsFromText("4c 4d 8h jc qs")},
          {"base", cardsFromText("10s 10h kh kd ks")}}, false},
        {{{"top", cardsFromText("2s 3c 6d")}, {"middle", cardsFromText("4c 4d 8h jc qs")},
          {"bottom", cardsFromText("10s 10h kh kd ks")}, {"extra", {}}}, false},
    };
    for (const auto& [cardsData, valid] : cases) {
        // Spells out the whole arrangement, so a failure names the case.
        std::string text;
        for (const auto& [part, cards] : cardsData) text += part + ": " + textFromCards(cards) + "; ";
        EXPECT_EQ(L::isValid(cardsData), valid) << text;
    }
}

TEST(ZQMauBinhLogicTest, WhiteWinTexts) {
    const std::pair<const char*, const char*> cases[] = {
        {"dragon_rolling_straight", "Rồng cuốn"}, {"dragon_straight", "Sảnh rồng"}, {"same_color", "Đồng màu"},
        {"12_same_color", "12 lá cùng màu"}, {"6_pair", "Lục phế bôn"}, {"4_three_of_a_kind", "Bốn sám cô"},
        {"5_pair_1_three_of_a_kind", "5 đôi 1 sám"}, {"3_flush", "3 cái thùng"},
        {"5_pair_streak", "Năm đôi thông"}, {"3_of_a_kind_only", "Sám giải tán"}, {"3_straight", "3 cái sảnh"},
        {"6_dup", ""}, {"", ""},
    };
    // Keys have to match whole: 6_dup begins like 6_pair and still gets an empty text.
    for (const auto& [type, text] : cases) EXPECT_EQ(L::translateWhiteWinType(type), text) << type;
}
