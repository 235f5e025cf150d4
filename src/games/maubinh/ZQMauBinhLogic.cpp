/*
 * Names, ranks and compares the hands of a three-part arrangement, looks up what each hand pays in
 * its part, and suggests arrangements. Card lists become ZQMauBinhCardRows, which supplies the
 * shape, type and comparison of a hand; nameOf turns the numeric type into the name that keys the
 * multiplier, text and colour lookups. Nothing here changes between calls: the tables are built on
 * first use and then only read. The arrangement functions hand the choice of groups to
 * ZQMauBinhArranger and ZQMauBinhHand, while calculateCardsDataOrder simply deals the cards out.
 */
#include "games/maubinh/ZQMauBinhLogic.h"

#include "games/maubinh/ZQMauBinhArranger.h"
#include "games/maubinh/ZQMauBinhCalculateResult.h"
#include "games/maubinh/ZQMauBinhCardRows.h"
#include "games/maubinh/ZQMauBinhHand.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

// Below the largest int (2147483647) and exact as a float, so a value held to this bound can be
// cast to int without overflow.
constexpr double kMultiplierBound = 1e9;

using Rows = ZQMauBinhCardRows;

constexpr size_t kTopSize = 3;
constexpr size_t kLowerPartSize = 5;

const engine::Color4B kMultipliedColor(255, 254, 0, 255);
const engine::Color4B kPlainColor(255, 255, 255, 255);

int rankOf(const ZQCard* card) { return Rows::rankOf(card); }

void sortInPlace(ZQCardList& cards) { Rows::sortByRank(cards.begin(), cards.end()); }

// A negative rank would index outside the 14 counters, so it is moved to the unranked bucket
// before any array access.
int bucketOf(const ZQCard* card) {
    const int rank = rankOf(card);
    return rank < 0 ? Rows::kUnrankedBucket : rank;
}

// How many cards of each rank; the cards that are no rank share the last bucket.
std::array<size_t, 14> countOfEachBucket(const ZQCardList& cards) {
    std::array<size_t, 14> counts{};
    for (const ZQCard* card : cards) ++counts[static_cast<size_t>(bucketOf(card))];
    return counts;
}

// Sorts the rows built from the list and leaves the list itself in the caller's order.
Rows sortedRows(const ZQCardList& cards) {
    Rows rows(cards);
    rows.sortByRank();
    return rows;
}

// The card that decides between two hands of this type, for the callers that want the card.
ZQCard* rankingCard(const ZQCardList& cards, int type) {
    switch (type) {
        case Rows::kStraightFlushBottom:
            // The ace sorts last but counts as the low end here, so the deciding card is the one
            // before it: 2 3 4 5 A gives the 5.
            return cards.size() >= 2 ? cards[cards.size() - 2] : nullptr;
        case Rows::kStraight: {
            const Rows::Shape shape = Rows(cards).shape();
            // A straight holding both an ace and a two is the low one, so its ace must not decide.
            // 10 J Q K A has no two and falls through to the last card, the ace.
            const bool aceLow = shape.has(Rows::kRankAce) && shape.has(Rows::kRankTwo);
            if (aceLow) return cards.size() >= 2 ? cards[cards.size() - 2] : nullptr;
            return cards.empty() ? nullptr : cards.back();
        }
        case Rows::kFourAces:
        case Rows::kFourOfAKind:
            return ZQMauBinhLogic::getBiggestCardInGroupOfSameCardValueFromCards(cards, 4);
        case Rows::kFullHouse:
        case Rows::kThreeOfAKind:
            return ZQMauBinhLogic::getBiggestCardInGroupOfSameCardValueFromCards(cards, 3);
        case Rows::kTwoPair:
        case Rows::kPair:
            // For two pairs the last pair completed in rank order is the higher one: 4 4 9 9 K
            // gives a 9, not the king.
            return ZQMauBinhLogic::getBiggestCardInGroupOfSameCardValueFromCards(cards, 2);
        default:
            // With the list sorted by rank, the last card is the highest.
            return cards.empty() ? nullptr : cards.back();
    }
}

// A name made from its literal: copying a stored name would cost more than the classification.
std::string nameOf(Rows::Type type) {
    switch (type) {
        case Rows::kHighCard: return ZQMauBinhLogic::TypeHighCard;
        case Rows::kPair: return ZQMauBinhLogic::TypePair;
        case Rows::kTwoPair: return ZQMauBinhLogic::TypeTwoPair;
        case Rows::kThreeOfAKind: return ZQMauBinhLogic::TypeThreeOfAKind;
        case Rows::kStraight: return ZQMauBinhLogic::TypeStraight;
        case Rows::kFlush: return ZQMauBinhLogic::TypeFlush;
        case Rows::kFullHouse: return ZQMauBinhLogic::TypeFullHouse;
        case Rows::kFourOfAKind: return ZQMauBinhLogic::TypeFourOfAKind;
        case Rows::kFourAces: return ZQMauBinhLogic::TypeFourOfAces;
        case Rows::kStraightFlush: return ZQMauBinhLogic::TypeStraightFlush;
        case Rows::kStraightFlushBottom: return ZQMauBinhLogic::TypeStraightFlushBottom;
        case Rows::kStraightFlushTop: return ZQMauBinhLogic::TypeStraightFlushTop;
    }
    return "";
}

// The pointer refers to a table that lives until the program ends, so callers may keep it. Null
// marks an unknown part, which getMultiplierOfCardsFromType turns into a multiplier of 0.
const std::map<std::string, float>* multiplierTableFor(const std::string& part) {
    if (part == ZQMauBinhLogic::TopPart) return &ZQMauBinhLogic::WinMultiplierForTopPart();
    if (part == ZQMauBinhLogic::MiddlePart) return &ZQMauBinhLogic::WinMultiplierForMiddlePart();
    if (part == ZQMauBinhLogic::BottomPart) return &ZQMauBinhLogic::WinMultiplierForBottomPart();
    return nullptr;
}

// Every name but the top counts as a five-card part, so callers must pass one of the three part
// names.
size_t partSize(const std::string& part) {
    return part == ZQMauBinhLogic::TopPart ? kTopSize : kLowerPartSize;
}

}  // namespace

// Equal ranks give false both ways round, as a strict ordering for std::sort must. Cards without a
// rank are negative and come before the twos.
bool sortByMauBinhValue(const ZQCard* first, const ZQCard* second) {
    return rankOf(first) < rankOf(second);
}

// ---- Tables -------------------------------------------------------------------------------------

std::vector<std::string> ZQMauBinhLogic::createMauBinhValuesInOrder() {
    // The position in this list is the rank: nextValue reads it at rank + 1, so the order has to
    // agree with Rows::rankOfValue.
    return {"2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k", "a"};
}

std::vector<std::string> ZQMauBinhLogic::createMauBinhTypeOrder() {
    std::vector<std::string> types;
    // Walks the enumerators in order, so the enum itself sets the strength order.
    // getBiggestCardInTypeForCards uses a name's index here as a Rows type again, so the
    // enumerators must stay contiguous and start at 0.
    for (int type = Rows::kHighCard; type <= Rows::kStraightFlushTop; ++type) {
        types.push_back(nameOf(static_cast<Rows::Type>(type)));
    }
    return types;
}

std::map<std::string, float> ZQMauBinhLogic::createWinMultiplierForTopPart() {
    // Only types that pay something other than 1 need an entry; getMultiplierOfCardsFromType
    // supplies 1 for the rest.
    return {{TypeThreeOfAKind, 6.0f}};
}

// Four aces in the middle count as an ordinary hand (1), unlike four of a kind (8): the house rule
// pays four aces only in the bottom.
std::map<std::string, float> ZQMauBinhLogic::createWinMultiplierForMiddlePart() {
    // The lookup is by exact type name, so the three straight flush names each need their own
    // entry. Without one, that variant would pay 1.
    return {{TypeFullHouse, 4.0f}, {TypeFourOfAKind, 8.0f}, {TypeStraightFlush, 20.0f},
            {TypeStraightFlushBottom, 20.0f}, {TypeStraightFlushTop, 20.0f}};
}

std::map<std::string, float> ZQMauBinhLogic::createWinMultiplierForBottomPart() {
    return {{TypeFourOfAces, 4.0f}, {TypeFourOfAKind, 4.0f}, {TypeStraightFlush, 10.0f},
            {TypeStraightFlushBottom, 10.0f}, {TypeStraightFlushTop, 10.0f}};
}

// Built on the first call and shared afterwards, so the returned reference stays valid and no
// other static initialiser can see it unbuilt. The type order and the multiplier tables work the
// same way.
const std::vector<std::string>& ZQMauBinhLogic::valuesInOrder() {
    static const std::vector<std::string> values = createMauBinhValuesInOrder();
    return values;
}

const std::vector<std::string>& ZQMauBinhLogic::typeOrder() {
    static const std::vector<std::string> types = createMauBinhTypeOrder();
    return types;
}

const std::map<std::string, float>& ZQMauBinhLogic::WinMultiplierForTopPart() {
    static const std::map<std::string, float> table = createWinMultiplierForTopPart();
    return table;
}

const std::map<std::string, float>& ZQMauBinhLogic::WinMultiplierForMiddlePart() {
    static const std::map<std::string, float> table = createWinMultiplierForMiddlePart();
    return table;
}

const std::map<std::string, float>& ZQMauBinhLogic::WinMultiplierForBottomPart() {
    static const std::map<std::string, float> table = createWinMultiplierForBottomPart();
    return table;
}

// ---- Card lists ---------------------------------------------------------------------------------

int ZQMauBinhLogic::getValueAsIntFromCard(const ZQCard* card) { return rankOf(card); }

std::string ZQMauBinhLogic::nextValue(const std::string& value) {
    const int rank = Rows::rankOfValue(value);
    // Neither an unknown value nor the ace has a successor. The test also keeps the index inside
    // the 13 entries: "k" is rank 11 and reads entry 12, "a".
    if (rank < 0 || rank == Rows::kRankAce) return "";
    return valuesInOrder()[static_cast<size_t>(rank + 1)];
}

ZQCardList ZQMauBinhLogic::sort(ZQCardList cards) {
    sortInPlace(cards);
    return cards;
}

// Two card objects with the same card string count as the same card, so lists built separately can
// be compared. Entries of the list must not be null, because their strings are read.
bool ZQMauBinhLogic::contains(const ZQCardList& cards, const ZQCard* card) {
    if (card == nullptr) return false;
    for (const ZQCard* candidate : cards) {
        if (candidate == card || candidate->getCardString() == card->getCardString()) return true;
    }
    return false;
}

// Groups match through isEqual, so the order of cards within a group makes no difference.
bool ZQMauBinhLogic::contains(const ZQMauBinhGroupList& groups, const ZQCardList& cards) {
    for (const ZQCardList& group : groups) {
        if (isEqual(group, cards)) return true;
    }
    return false;
}

bool ZQMauBinhLogic::containValue(const ZQCardList& cards, const std::string& value) {
    for (const ZQCard* card : cards) {
        if (card->getValue() == value) return true;
    }
    return false;
}

ZQCardList ZQMauBinhLogic::copy(const ZQCardList& cards) { return cards; }

// Ignores order. Equal sizes plus finding each card of the first list in the second prove equality
// as long as neither list repeats a card.
bool ZQMauBinhLogic::isEqual(const ZQCardList& first, const ZQCardList& second) {
    if (first.size() != second.size()) return false;
    for (const ZQCard* card : first) {
        if (!contains(second, card)) return false;
    }
    return true;
}

ZQCardList ZQMauBinhLogic::getAllCardsWithValue(const ZQCardList& cards, const std::string& value) {
    ZQCardList result;
    for (ZQCard* card : cards) {
        if (card->getValue() == value) result.push_back(card);
    }
    return result;
}

// Matches by pointer, unlike contains, so the removed cards must be the same objects as those in
// the list. Each entry takes out at most one occurrence, and entries that are not found are
// ignored.
ZQCardList ZQMauBinhLogic::removeCardsFromCards(ZQCardList cards, const ZQCardList& removed) {
    for (const ZQCard* card : removed) {
        for (auto it = cards.begin(); it != cards.end(); ++it) {
            if (*it == card) {
                cards.erase(it);
                // The erase invalidates the iterator, so the inner loop has to end here; the next
                // removed card starts a fresh scan.
                break;
            }
        }
    }
    return cards;
}

// ---- Classification -----------------------------------------------------------------------------

bool ZQMauBinhLogic::isStraightFlushTop(const ZQCardList& cards) {
    const Rows::Shape shape = Rows(cards).shape();
    // In a five-card straight, an ace beside a king can only be 10 J Q K A, so these two ranks are
    // enough to tell the top one.
    return shape.straight && shape.flush && shape.has(Rows::kRankAce) && shape.has(Rows::kRankKing);
}

bool ZQMauBinhLogic::isStraightFlushBottom(const ZQCardList& cards) {
    const Rows::Shape shape = Rows(cards).shape();
    return shape.straight && shape.flush && shape.has(Rows::kRankAce) && shape.has(Rows::kRankTwo);
}

// Also true for the hands that isStraightFlushTop and isStraightFlushBottom accept, so test those
// first where the difference matters.
bool ZQMauBinhLogic::isStraightFlush(const ZQCardList& cards) {
    const Rows::Shape shape = Rows(cards).shape();
    return shape.straight && shape.flush;
}

// Looks only at the number of aces, so the fifth card plays no part.
bool ZQMauBinhLogic::isFourAces(const ZQCardList& cards) { return countOfEachBucket(cards)[Rows::kRankAce] == 4; }

bool ZQMauBinhLogic::isFullHouse(const ZQCardList& cards) {
    const Rows::Shape shape = Rows(cards).shape();
    // Needs one value three times and another twice, as in 7 7 7 K K. The size test keeps longer
    // lists that happen to contain both from passing.
    return cards.size() == 5 && shape.valuesWithCount(3) > 0 && shape.valuesWithCount(2) > 0;
}

bool ZQMauBinhLogic::isFlush(const ZQCardList& cards) { return Rows(cards).shape().flush; }

bool ZQMauBinhLogic::isStraight(const ZQCardList& cards) { return Rows(cards).shape().straight; }

bool ZQMauBinhLogic::isTwoPair(const ZQCardList& cards) { return Rows(cards).shape().valuesWithCount(2) == 2; }

// Tests for exactly this many cards of a rank, not at least: 9 9 9 4 K is true for 3 and false for
// 2. The counts are compared as signed numbers, so a negative count matches nothing instead of
// wrapping to a large value.
bool ZQMauBinhLogic::isSameCards(const ZQCardList& cards, int count) {
    const std::array<size_t, 14> counts = countOfEachBucket(cards);
    return std::any_of(counts.begin(), counts.end(), [count](size_t n) { return static_cast<int64_t>(n) == count; });
}

std::string ZQMauBinhLogic::getTypeOfCards(const ZQCardList& cards) { return nameOf(Rows::classify(cards)); }

int ZQMauBinhLogic::getTypeOrder(const std::string& type) {
    const auto& types = typeOrder();
    for (size_t i = 0; i < types.size(); ++i) {
        if (types[i] == type) return static_cast<int>(i);
    }
    // A name outside the ranked types has no order, and -1 sits below all the real ones.
    return -1;
}

// Returns the card that completes the last group to reach the count, which is the highest-ranked
// group only if the list is sorted. For 4 4 9 9 K and a count of 2, the second 4 is kept first and
// then replaced by the second 9. The result is null when no rank reaches the count.
ZQCard* ZQMauBinhLogic::getBiggestCardInGroupOfSameCardValueFromCards(const ZQCardList& cards, int count) {
    std::array<int, 14> running{};
    ZQCard* result = nullptr;
    for (ZQCard* card : cards) {
        if (++running[static_cast<size_t>(bucketOf(card))] == count) result = card;
    }
    return result;
}

ZQCard* ZQMauBinhLogic::getBiggestCardInTypeForCards(const ZQCardList& cards, const std::string& type) {
    const int order = getTypeOrder(type);
    // An unknown type name is treated as a high card, which yields the last card of the list.
    return rankingCard(cards, order < 0 ? Rows::kHighCard : order);
}

// Positive when the first hand is stronger, negative when the second is, and 0 for a tie.
int ZQMauBinhLogic::getCompareBetweenCards(ZQCardList first, ZQCardList second) {
    return Rows::compareSorted(sortedRows(first), sortedRows(second));
}

// ---- Multipliers, strongest group, validity -----------------------------------------------------

float ZQMauBinhLogic::getMultiplierOfCardsFromType(const std::string& type, const std::string& part) {
    const auto* table = multiplierTableFor(part);
    if (table == nullptr) return 0.0f;
    const auto it = table->find(type);
    // A type the part does not list pays 1, and so does an unknown type name. A full house pays 4
    // in the middle but 1 in the bottom.
    return it == table->end() ? 1.0f : it->second;
}

float ZQMauBinhLogic::getMultiplierOfCards(const ZQCardList& cards, const std::string& part) {
    return getMultiplierOfCardsFromType(getTypeOfCards(cards), part);
}

// The winner's multiplier seen from the first hand, so a loss is negative. In the middle, a full
// house against a flush gives 4, and with the hands swapped it gives -4.
float ZQMauBinhLogic::getMultiplierBetweenCards(ZQCardList first, ZQCardList second, const std::string& part) {
    // Both lists are sorted themselves, not just their rows, because the winning list goes on to
    // getMultiplierOfCards, which classifies it as it stands.
    sortInPlace(first);
    sortInPlace(second);
    const int result = Rows::compareSorted(Rows(first), Rows(second));
    if (result > 0) return getMultiplierOfCards(first, part);
    if (result < 0) return -getMultiplierOfCards(second, part);
    return 0.0f;
}

ZQCardList ZQMauBinhLogic::getBiggestGroupInGroup(const ZQMauBinhGroupList& groups, const std::string& part) {
    if (groups.empty()) return {};
    // Every multiplier of a known part is at least 1, so "beats with a positive multiplier" is the
    // comparison alone; an unknown part pays 0 and no later group ever replaces the first.
    if (multiplierTableFor(part) == nullptr) return groups.front();
    size_t kept = 0;
    Rows keptRows = sortedRows(groups.front());
    for (size_t i = 1; i < groups.size(); ++i) {
        Rows candidate = sortedRows(groups[i]);
        // Only a strictly stronger group replaces the kept one, so the earliest of equal groups
        // wins. Keeping its sorted rows saves sorting it again for each comparison.
        if (Rows::compareSorted(candidate, keptRows) > 0) {
            kept = i;
            keptRows = std::move(candidate);
        }
    }
    return groups[kept];
}

// Walks from top to bottom and requires each part to be at least as strong as the one before. A
// pair, two pairs and a flush pass; a pair above a high card fails on its type. Two parts of one
// type are compared card by card, so a pair of kings on top of a pair of nines fails.
bool ZQMauBinhLogic::isValid(const ZQMauBinhCardsData& cardsData) {
    // Exactly three entries, with each part found by name below, also rules out any extra part.
    if (cardsData.size() != 3) return false;
    int highestOrder = 0;
    Rows previous;
    for (const char* part : {TopPart, MiddlePart, BottomPart}) {
        const auto it = cardsData.find(part);
        if (it == cardsData.end() || it->second.size() != partSize(part)) return false;
        Rows cards = sortedRows(it->second);
        const int order = cards.classify();
        if (order > highestOrder) {
            highestOrder = order;
        } else if (order == highestOrder) {
            // On the first pass previous is still empty, so the top part has nothing to be
            // compared with.
            if (!previous.empty() && Rows::compareSorted(previous, cards) == 1) return false;
        } else {
            return false;
        }
        previous = cards;
    }
    return true;
}

// ---- Texts and colours --------------------------------------------------------------------------

std::string ZQMauBinhLogic::translateTypeOfCards(const std::string& type) {
    // Several types share a text, as the straight flushes do, so a text cannot be turned back into
    // its type. TypeThreeOfAces has a text although typeOrder does not rank it.
    static const std::pair<const char*, const char*> texts[] = {
        {TypeHighCard, "MẬU THẦU"},
        {TypePair, "ĐÔI"},
        {TypeTwoPair, "THÚ"},
        {TypeThreeOfAKind, "SÁM CÔ"},
        {TypeStraight, "SẢNH"},
        {TypeFlush, "THÙNG"},
        {TypeFullHouse, "CÙ LŨ"},
        {TypeFourOfAKind, "TỨ QUÝ"},
        {TypeFourOfAces, "TỨ QUÝ"},
        {TypeStraightFlush, "THÙNG PHÁ SẢNH"},
        {TypeStraightFlushBottom, "THÙNG PHÁ SẢNH"},
        {TypeStraightFlushTop, "THÙNG PHÁ SẢNH"},
        {TypeThreeOfAces, "SÁM CÔ"},
    };
    for (const auto& [name, text] : texts) {
        if (type == name) return text;
    }
    return "";
}

// The colour depends on the part as well as the type: a full house is highlighted in the middle,
// where it pays 4, and plain in the bottom, where it pays 1. An unknown part pays 0 and stays
// plain.
engine::Color4B ZQMauBinhLogic::getColorForTypeOfCards(const std::string& type, const std::string& part) {
    return getMultiplierOfCardsFromType(type, part) > 1.0f ? kMultipliedColor : kPlainColor;
}

float ZQMauBinhLogic::boundedMultiplier(double multiplier) {
    // std::clamp would let a NaN through, since its comparisons are all false, and casting a NaN
    // to int is undefined. Infinities need no test of their own because the clamp brings them to
    // the bound.
    if (std::isnan(multiplier)) return 0;
    return static_cast<float>(std::clamp(multiplier, -kMultiplierBound, kMultiplierBound));
}

int ZQMauBinhLogic::wholeChi(float multiplier) {
    // Drops the fraction towards zero, so 2.7 gives 2 and -2.7 gives -2. Bounding comes first to
    // keep the cast within int.
    return static_cast<int>(std::trunc(boundedMultiplier(static_cast<double>(multiplier))));
}

// The keys must match the type strings in the data exactly; any other string gets an empty text.
std::string ZQMauBinhLogic::translateWhiteWinType(const std::string& type) {
    static const std::pair<const char*, const char*> texts[] = {
        {"dragon_rolling_straight", "Rồng cuốn"},
        {"dragon_straight", "Sảnh rồng"},
        {"same_color", "Đồng màu"},
        {"12_same_color", "12 lá cùng màu"},
        {"6_pair", "Lục phế bôn"},
        {"4_three_of_a_kind", "Bốn sám cô"},
        {"5_pair_1_three_of_a_kind", "5 đôi 1 sám"},
        {"3_flush", "3 cái thùng"},
        {"5_pair_streak", "Năm đôi thông"},
        {"3_of_a_kind_only", "Sám giải tán"},
        {"3_straight", "3 cái sảnh"},
    };
    for (const auto& [name, text] : texts) {
        if (type == name) return text;
    }
    return "";
}

// ---- Automatic arrangement ----------------------------------------------------------------------

ZQMauBinhGroupList ZQMauBinhLogic::getAllSubsetWithLength(const ZQCardList& cards, int size) {
    ZQMauBinhGroupList subsets;
    // The sign is tested before the cast, because a negative size would become a huge unsigned
    // number.
    if (size <= 0 || cards.size() < static_cast<size_t>(size)) return subsets;
    // Single cards are returned one group per entry, and a repeated card is kept here.
    if (size == 1) {
        for (ZQCard* card : cards) subsets.push_back({card});
        return subsets;
    }
    // Each card once (a repeated card would only repeat combinations), then every combination in
    // lexicographic order of positions, each listing its cards in list order.
    ZQCardList distinct;
    for (ZQCard* card : cards) {
        if (!contains(distinct, card)) distinct.push_back(card);
    }
    const size_t k = static_cast<size_t>(size);
    std::vector<size_t> index(k);
    // Five distinct cards taken three at a time give ten groups, beginning with positions 0 1 2
    // and then 0 1 3.
    ZQMauBinhHand::forEachCombination(distinct.size(), k, index.data(), [&](const size_t* chosen) {
        ZQCardList subset(k);
        for (size_t i = 0; i < k; ++i) subset[i] = distinct[chosen[i]];
        subsets.push_back(std::move(subset));
    });
    return subsets;
}

// Makes one placement: the arranger picks a group and a part, and the group moves from the
// unplaced cards to that part. The given object is updated and returned, so it must not be null.
ZQMauBinhCalculateResult* ZQMauBinhLogic::putBiggestGroupToCorrectPartBigToSmall(ZQMauBinhCalculateResult* result) {
    ZQCardList remaining = sort(result->getCards());
    // Works on a copy that is written back at the end. Indexing the map creates any missing part
    // as an empty list, and references into a std::map survive later insertions, so all three can
    // be held at once.
    ZQMauBinhCardsData cardsData = result->getCardsData();
    ZQCardList& top = cardsData[TopPart];
    ZQCardList& middle = cardsData[MiddlePart];
    ZQCardList& bottom = cardsData[BottomPart];

    const ZQMauBinhHand hand(remaining);
    // The current sizes tell the arranger how full each part already is.
    const ZQMauBinhArranger::Placement placement =
        ZQMauBinhArranger::nextPlacement(hand, hand.all(), bottom.size(), middle.size(), top.size());
    // Any other row leaves the target null, and then no card moves; the unplaced cards are still
    // stored back in sorted order.
    ZQCardList* target = placement.row == ZQMauBinhArranger::kBottom   ? &bottom
                         : placement.row == ZQMauBinhArranger::kMiddle ? &middle
                         : placement.row == ZQMauBinhArranger::kTop    ? &top
                                                                       : nullptr;
    if (target != nullptr) {
        const ZQCardList placed = hand.cardsOf(placement.group);
        target->insert(target->end(), placed.begin(), placed.end());
        remaining = removeCardsFromCards(std::move(remaining), placed);
    }
    result->setCards(std::move(remaining));
    result->setCardsData(std::move(cardsData));
    return result;
}

// Arranges the whole hand in one call, where putBiggestGroupToCorrectPartBigToSmall makes a single
// placement.
ZQMauBinhCardsData ZQMauBinhLogic::calculateCardsDataBigToSmall(const ZQCardList& cards) {
    return ZQMauBinhArranger::arrange(cards);
}

// Deals the cards out in the order given, without weighing their strength, so the outcome need not
// pass isValid. Thirteen cards fill 3, 5 and 5; ten leave the bottom with two, and cards beyond
// the thirteenth are left out.
ZQMauBinhCardsData ZQMauBinhLogic::calculateCardsDataOrder(ZQCardList cards) {
    ZQMauBinhCardsData cardsData;
    size_t next = 0;
    for (const char* part : {TopPart, MiddlePart, BottomPart}) {
        // Indexing creates the part even when the cards have run out, so the result has all three
        // names.
        ZQCardList& target = cardsData[part];
        for (size_t taken = 0; taken < partSize(part) && next < cards.size(); ++taken) {
            target.push_back(cards[next++]);
        }
        target = sort(std::move(target));
    }
    return cardsData;
}
