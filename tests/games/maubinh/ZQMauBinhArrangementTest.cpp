/*
 * Checks how thirteen cards are split into the bottom, middle and top parts of a Mậu Binh hand.
 * The tests build up from subsets of a card list to the groups found in it and then to whole
 * arrangements. Cards are written and compared as short text, so an expected value fixes the order
 * inside a part as well as its cards. Random hands cover what must hold for any cards: the part
 * sizes, each card placed once, and the same answer on a second call.
 */
#include "games/maubinh/ZQMauBinhCalculateResult.h"
#include "games/maubinh/ZQMauBinhCardGroups.h"
#include "games/maubinh/ZQMauBinhLogic.h"

#include "cards/ZQCardManager.h"
#include "engine/base/AutoreleasePool.h"

#include "games/CardsFromText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using L = ZQMauBinhLogic;

struct Expected {
    const char* hand;
    const char* bottom;
    const char* middle;
    const char* top;
};

void expectArrangement(const ZQMauBinhCardsData& cardsData, const Expected& expected) {
    // ASSERT leaves only this helper, so a test that goes through several hands carries on with
    // the next one.
    ASSERT_EQ(cardsData.size(), 3u) << expected.hand;
    EXPECT_EQ(textFromCards(cardsData.at("bottom")), expected.bottom) << expected.hand;
    EXPECT_EQ(textFromCards(cardsData.at("middle")), expected.middle) << expected.hand;
    EXPECT_EQ(textFromCards(cardsData.at("top")), expected.top) << expected.hand;
}

// Needs at least 52 cards in the manager's list. The result is a copy, so shuffling it does not
// disturb the manager's order.
ZQCardList deck() {
    const auto& cards = ZQCardManager::getInstance()->getCards();
    return ZQCardList(cards.begin(), cards.begin() + 52);
}

}  // namespace

TEST(ZQMauBinhSubsetsTest, CombinationsInPositionOrder) {
    const ZQCardList abcd = cardsFromText("3s 7h 9c kd");
    // Asking for more cards than there are, or for none, gives no subsets at all, not one empty
    // subset.
    EXPECT_TRUE(L::getAllSubsetWithLength(cardsFromText("3s 7h 9c"), 4).empty());
    EXPECT_TRUE(L::getAllSubsetWithLength(abcd, 0).empty());
    std::vector<std::string> pairs;
    for (const auto& subset : L::getAllSubsetWithLength(cardsFromText("3s 7h 9c"), 2)) pairs.push_back(textFromCards(subset));
    EXPECT_EQ(pairs, (std::vector<std::string>{"3s 7h", "3s 9c", "7h 9c"}));
    std::vector<std::string> threes;
    for (const auto& subset : L::getAllSubsetWithLength(abcd, 3)) threes.push_back(textFromCards(subset));
    // The order follows the positions taken: 012, 013, 023, 123.
    EXPECT_EQ(threes, (std::vector<std::string>{"3s 7h 9c", "3s 7h kd", "3s 9c kd", "7h 9c kd"}));
    EXPECT_EQ(L::getAllSubsetWithLength(abcd, 1).size(), 4u);
    EXPECT_EQ(L::getAllSubsetWithLength(abcd, 4).size(), 1u);
}

TEST(ZQMauBinhCardGroupsTest, GroupsOfAFourOfAKindAndKeyOrder) {
    ZQMauBinhCardGroups groups(cardsFromText("9s 9c 9d 9h 10s 2c"));
    std::vector<std::string> keys;
    for (const auto& entry : groups.getGroupsOfSameValue()) keys.push_back(entry.first);
    // Keys are sorted as text, which puts "10" before "2". The arrangements below depend on this
    // order where groups are otherwise equal.
    EXPECT_EQ(keys, (std::vector<std::string>{"10", "2", "9"}));
    EXPECT_EQ(groups.getFourOfAKindGroups().size(), 1u);
    // Besides the four of a kind itself, each choice from the nines is a group: 4 ways to take
    // three cards and 6 ways to take two.
    EXPECT_EQ(groups.getThreeOfAKindGroups().size(), 4u);
    EXPECT_EQ(groups.getPairGroups().size(), 6u);
    // Every three and every pair here is made of nines, so there is no pair of another value to
    // complete a full house.
    EXPECT_TRUE(groups.getFullHouseGroupList().empty());
    ASSERT_EQ(groups.getAllGroups().size(), 3u);
    // The strongest kind comes first. The entry points at the list inside groups, so it is good
    // only as long as groups lives.
    EXPECT_EQ(groups.getAllGroups().front(), &groups.getFourOfAKindGroups());
}

TEST(ZQMauBinhCardGroupsTest, FlushTakesTheFiveHighestOfASuit) {
    ZQMauBinhCardGroups groups(cardsFromText("2h 9h 4h kh 3s 7h jh"));
    // Six hearts would allow six different sets of five, but only one flush is made, and the 2h is
    // left out.
    ASSERT_EQ(groups.getFlushGroups().size(), 1u);
    EXPECT_EQ(textFromCards(groups.getFlushGroups()[0]), "4h 7h 9h jh kh");
}

TEST(ZQMauBinhCardGroupsTest, StraightBasesThenVariants) {
    ZQMauBinhCardGroups groups(cardsFromText("as 2c 3d 4h 5s 5c"));
    std::vector<std::string> straights;
    for (const auto& straight : groups.getStraightGroupList()) straights.push_back(textFromCards(straight));
    // The ace's own base (with the first 5), its variant, then nothing from the 2: 2-6 needs a 6.
    EXPECT_EQ(straights, (std::vector<std::string>{"as 2c 3d 4h 5s", "as 2c 3d 4h 5c"}));

    ZQMauBinhCardGroups runs(cardsFromText("10s jc jd qh ks kc ah"));
    // The two jacks and two kings can each be swapped: 1 x 2 x 1 x 2 x 1 = 4 straights from 10 to
    // ace. No suit has all five values, so none is a straight flush.
    EXPECT_EQ(runs.getStraightGroupList().size(), 4u);
    EXPECT_TRUE(runs.getStraightFlushGroupList().empty());
    ZQMauBinhCardGroups twoPairs(cardsFromText("3s 3c 7d 7h"));
    // These four cards allow only one choice of two pairs, yet two entries are expected, so the
    // count is not the number of different hands.
    EXPECT_EQ(twoPairs.getTwoPairGroupList().size(), 2u);
}

TEST(ZQMauBinhCardGroupsTest, CreateIsAutoreleased) {
    ZQMauBinhCardGroups* groups = ZQMauBinhCardGroups::create(cardsFromText("3s 3c"));
    // The pool holds the groups until it is cleared at the end of the test; the pointer must not
    // be used after that.
    EXPECT_TRUE(engine::AutoreleasePool::getInstance()->contains(groups));
    ZQMauBinhCalculateResult* result = ZQMauBinhCalculateResult::create();
    EXPECT_TRUE(result->getCards().empty());
    EXPECT_TRUE(result->getCardsData().empty());
    engine::AutoreleasePool::getInstance()->clear();
}

TEST(ZQMauBinhArrangementTest, SuggestionsOfKnownHands) {
    // The strongest group is taken first and the next is sought among the cards left. With
    // thirteen spades that gives 10 to ace for the bottom, then 5 to 9 for the middle, and 2 3 4
    // remain for the top.
    const Expected cases[] = {
        // A straight flush that exists only as a variant: 6s is the first 6.
        {"5h 6s 6h 7h 8h 9h 9c 3d ks qd ac 9d 10c", "5h 6h 7h 8h 9h", "9c 9d qd ks ac", "3d 6s 10c"},
        // The 10s, not the 4s, complete the full house: "10" comes first in key order.
        {"kh kd ks 4c 4d 10s 10h 2c 6d 8h qs jc 3d", "10s 10h kh kd ks", "4c 4d 8h jc qs", "2c 3d 6d"},
        {"ks 7h 3d kc 7s 3h 2d 5c 9s jh qd ac 8s", "7h 7s ks kc ac", "3d 3h 9s jh qd", "2d 5c 8s"},
        // Three fours and a card.
        {"as ac ad ah ks kc kd kh qs qc qd qh 2s", "qh as ac ad ah", "2s ks kc kd kh", "qs qc qd"},
        // Thirteen of one suit.
        {"2s 3s 4s 5s 6s 7s 8s 9s 10s js qs ks as", "10s js qs ks as", "5s 6s 7s 8s 9s", "2s 3s 4s"},
        // Six pairs and a card.
        {"2s 2c 4d 4h 6s 6c 8d 8h 10s 10c qd qh ah", "10s 10c qd qh ah", "2c 6s 6c 8d 8h", "2s 4d 4h"},
    };
    for (const Expected& expected : cases) {
        expectArrangement(L::calculateCardsDataBigToSmall(cardsFromText(expected.hand)), expected);
    }
}

TEST(ZQMauBinhArrangementTest, RunsOfThreesAndTwos) {
    // Neighbouring values held two or three times allow many straights of the same strength, which
    // makes these hands a hard test for a steady choice.
    const char* hands[] = {
        "3s 3c 3d 4c 4d 4h 5s 5d 5h 6s 6c 7d 7h",
        "3s 3c 3d 4s 4c 4d 5s 5c 5d 6s 6c 7s 7c",
        "9s 9c 9d 10c 10d 10h js jd jh qs qc kd kh",
    };
    for (const char* hand : hands) {
        const ZQMauBinhCardsData first = L::calculateCardsDataBigToSmall(cardsFromText(hand));
        EXPECT_TRUE(L::isValid(first)) << hand;
        // Each round builds the card list anew, so the answer may depend only on the cards and not
        // on the list object.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(L::calculateCardsDataBigToSmall(cardsFromText(hand)), first) << hand;
    }
    // The spades and the clubs each run from 3 to 7 and make two straight flushes, which leaves
    // the three diamonds for the top.
    expectArrangement(L::calculateCardsDataBigToSmall(cardsFromText(hands[1])),
                      {hands[1], "3s 4s 5s 6s 7s", "3c 4c 5c 6c 7c", "3d 4d 5d"});
}

TEST(ZQMauBinhArrangementTest, RandomHandsAlwaysFillThePartsWithEveryCardOnce) {
    // The fixed seed repeats the same hands on every run of a build, so a failure can be
    // reproduced.
    std::mt19937 random(20261227);
    ZQCardList cards = deck();
    for (int round = 0; round < 2000; ++round) {
        std::shuffle(cards.begin(), cards.end(), random);
        const ZQCardList hand(cards.begin(), cards.begin() + 13);
        const ZQMauBinhCardsData cardsData = L::calculateCardsDataBigToSmall(hand);
        ASSERT_EQ(cardsData.at("top").size(), 3u) << textFromCards(hand);
        ASSERT_EQ(cardsData.at("middle").size(), 5u) << textFromCards(hand);
        ASSERT_EQ(cardsData.at("bottom").size(), 5u) << textFromCards(hand);
        ZQCardList placed;
        for (const auto& [part, partCards] : cardsData) placed.insert(placed.end(), partCards.begin(), partCards.end());
        // The cards are gathered part by part and not in the order of the hand, so isEqual has to
        // disregard order. Together with the sizes above, 3 + 5 + 5 = 13, this shows that no card
        // is lost or used twice.
        ASSERT_TRUE(L::isEqual(placed, hand)) << textFromCards(hand);
        ASSERT_EQ(L::calculateCardsDataBigToSmall(hand), cardsData);
    }
}

TEST(ZQMauBinhArrangementTest, EmptyAndOversizedInput) {
    const ZQMauBinhCardsData empty = L::calculateCardsDataBigToSmall({});
    // The three parts exist even without cards, so a caller can look each of them up by name.
    ASSERT_EQ(empty.size(), 3u);
    for (const auto& [part, cards] : empty) EXPECT_TRUE(cards.empty()) << part;

    ZQCardList all = deck();
    // The parts stop at their sizes: 13 of the 52 cards are placed and the other 39 are in none of
    // them.
    const ZQMauBinhCardsData full = L::calculateCardsDataBigToSmall(all);
    EXPECT_EQ(full.at("top").size(), 3u);
    EXPECT_EQ(full.at("middle").size(), 5u);
    EXPECT_EQ(full.at("bottom").size(), 5u);
}

TEST(ZQMauBinhArrangementTest, PlainLayoutKeepsTheGivenOrder) {
    const ZQCardList hand = cardsFromText("ks 7h 3d kc 7s 3h 2d 5c 9s jh qd ac 8s");
    // The hand is dealt out from its front: three cards to the top, five to the middle, five to
    // the bottom, each part then sorted. So ks 7h 3d becomes the top, 3d 7h ks.
    expectArrangement(L::calculateCardsDataOrder(hand), {"", "8s 9s jh qd ac", "2d 3h 5c 7s kc", "3d 7h ks"});
    // Sorting is done in the parts, so the list passed in keeps its order.
    EXPECT_EQ(textFromCards(hand), "ks 7h 3d kc 7s 3h 2d 5c 9s jh qd ac 8s");
    const ZQMauBinhCardsData shortLayout = L::calculateCardsDataOrder(cardsFromText("ks 7h 3d kc"));
    // Of four cards three fill the top and one starts the middle, while the bottom stays empty.
    EXPECT_EQ(textFromCards(shortLayout.at("middle")), "kc");
    EXPECT_TRUE(shortLayout.at("bottom").empty());
}

TEST(ZQMauBinhArrangementTest, OneStepPlacesTheStrongestGroupInTheBottom) {
    ZQMauBinhCalculateResult result;
    result.setCards(cardsFromText("kh kd ks 4c 4d 10s 10h 2c 6d 8h qs jc 3d"));
    L::putBiggestGroupToCorrectPartBigToSmall(&result);
    // The kings stand before the tens here, while the finished arrangement of this same hand above
    // has the tens first. The order inside a part is therefore settled after this step.
    EXPECT_EQ(textFromCards(result.getCardsData().at("bottom")), "kh kd ks 10s 10h");
    // The five cards placed are taken out of the result's cards, so the next step can choose only
    // from the eight left.
    EXPECT_EQ(textFromCards(result.getCards()), "2c 3d 4c 4d 6d 8h jc qs");
}
